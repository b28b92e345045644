#pragma once

#include <QDBusConnection>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

class FocusEvents;

// A private session bus with the accessibility bus behind it, as a desktop has them, and
// a reader of what programs publish on it (AT-SPI): what a screen reader sees.
class AccessibilityBus {
  public:
    // Starts the session bus; its address goes into this process's environment, so
    // programs started afterwards find it.
    AccessibilityBus();
    ~AccessibilityBus();

    // Empty once the session bus runs, else what went wrong.
    QString Failure() const { return failure_; }

    // One object of the accessibility tree.
    struct Node {
        uint role = 0;  // AT-SPI's role number: 27 an image, 20 a filler, ...
        QString name;
        QString description;
        bool showing = false;
        bool operator==(const Node&) const = default;
    };
    // Every object of the applications on the bus, depth first; waits until at least
    // one application with children has registered.
    QList<Node> Objects(int timeoutMs = 20000);

    // Runs the action of the first object named `name` whose action's name contains
    // `action` (in any case), as a screen reader does; false when there is none.
    bool DoAction(const QString& name, const QString& action);

    // Follows the focus from now on, as a screen reader does: AT-SPI sends each object
    // that takes it. A popup menu is no child of its application in the tree; a reader
    // finds its items through the one that takes the focus.
    void FollowFocus();
    // The names of the children of the parent of the object that took the focus last
    // (a menu's items once one of them has it); empty before any did.
    QStringList NamesBesideFocus();

  private:
    QDBusConnection Accessibility();
    // The (service, path) of the first object named `name` below the given one, or empty.
    QPair<QString, QString> Find(QDBusConnection& bus, const QString& service, const QString& path,
                                 const QString& name, int depth);
    void Walk(QDBusConnection& bus, const QString& service, const QString& path, int depth,
              QList<Node>& into);

    std::unique_ptr<FocusEvents> focus_;
    QProcess daemon_;
    QString address_;
    QString failure_;
};

QDebug operator<<(QDebug debug, const AccessibilityBus::Node& node);
