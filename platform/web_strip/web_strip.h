#pragma once

#include <QString>
#include <QWidget>

// The strip that shows the configured page. It is white until the page draws. Once the
// strip has first been painted, so that it never holds back the window's first frame, it
// asks the address once whether it answers; only then does it load the web engine and
// the page. Where the address does not answer, or the engine is missing or cannot start,
// the strip stays white, and no engine runs for a page that cannot come. The strip takes
// the focus in its place in the window's focus order and hands it to the page, which
// walks its own elements on Tab before the window goes on.
class WebStrip : public QWidget {
    Q_OBJECT

  public:
    WebStrip(QWidget* parent, QString address);

    QString Address() const { return address_; }
    static bool EngineAvailable();
    // Tests of other behaviour build their windows with the plain white strip.
    static void SetEngineAllowed(bool allowed);
    // Tests of the strip show a page of their own in place of the built-in address.
    static void SetAddressForTests(const QString& address);

  signals:
    // The address has answered the strip's question, or not; the engine starts only if it has.
    void AddressAsked(bool answers);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void AskAddress();
    void StartEngine();

    QString address_;
    bool asked_ = false;
    QWidget* view_ = nullptr;
};
