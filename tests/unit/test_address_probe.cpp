// The web strip's question whether its address answers, asked of real servers on the
// loopback and of local files.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "address_probe.h"
#include "loopback_server.h"

namespace {

using Answer = LoopbackServer::Answer;

Answer Status(const QByteArray& line, const QByteArray& headers = {}) {
    return {Answer::Respond, "HTTP/1.1 " + line + "\r\n" + headers + "Content-Length: 0\r\n\r\n"};
}

// What the question gave, once it has given something; nothing after `waitMs`.
std::optional<bool> Ask(const QUrl& address, int timeoutMs, int waitMs = 15000) {
    QObject owner;
    std::optional<bool> outcome;
    AskWhetherAddressAnswers(&owner, address, timeoutMs, [&](bool answers) { outcome = answers; });
    (void)QTest::qWaitFor([&] { return outcome.has_value(); }, waitMs);
    return outcome;
}

}  // namespace

Q_DECLARE_METATYPE(LoopbackServer::Answer)

class AddressProbeTest : public QObject {
    Q_OBJECT

  private slots:
    void serverAnswers_data();
    void serverAnswers();
    void localFileAnswersWhenItIsThere();
    void silentServerIsLeftAtTheDeadline();
    void questionEndsWithItsOwner();
};

void AddressProbeTest::serverAnswers_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("answers");
    QTest::newRow("page") << LoopbackServer::Page("<p>hello</p>") << true;
    QTest::newRow("error status") << Status("503 Service Unavailable") << true;
    QTest::newRow("not found") << Status("404 Not Found") << true;
    // Not followed: the redirection is the answer, wherever it points.
    QTest::newRow("redirection") << Status("301 Moved Permanently",
                                           "Location: " + ClosedLoopbackAddress().toUtf8() + "\r\n")
                                 << true;
    QTest::newRow("dropped") << Answer{Answer::Drop} << false;
    QTest::newRow("not HTTP") << Answer{Answer::Respond, "SSH-2.0-OpenSSH_9.2\r\n"} << false;
}

void AddressProbeTest::serverAnswers() {
    QFETCH(Answer, answer);
    QFETCH(bool, answers);
    LoopbackServer server([&](const QByteArray&) { return answer; });
    QCOMPARE(Ask(QUrl(server.Address()), 5000), std::optional<bool>(answers));
    // An answer is taken as it comes. (A connection closed unanswered the toolkit tries
    // again itself, as browsers do.)
    if (answers) QCOMPARE(server.Requests(), 1);
    // Nothing listens at the closed address.
    QCOMPARE(Ask(QUrl(ClosedLoopbackAddress()), 5000), std::optional<bool>(false));
}

void AddressProbeTest::localFileAnswersWhenItIsThere() {
    QTemporaryDir folder;
    QFile page(folder.filePath("page.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<p>hello</p>");
    page.close();
    QCOMPARE(Ask(QUrl::fromLocalFile(page.fileName()), 5000), std::optional<bool>(true));
    QCOMPARE(Ask(QUrl::fromLocalFile(folder.filePath("missing.html")), 5000),
             std::optional<bool>(false));
}

// A server that takes the connection and never answers holds the question only until its
// deadline, which then closes the connection.
void AddressProbeTest::silentServerIsLeftAtTheDeadline() {
    LoopbackServer server([](const QByteArray&) { return Answer{Answer::Hold}; });
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(Ask(QUrl(server.Address()), 500), std::optional<bool>(false));
    QVERIFY(clock.elapsed() >= 500);
    QCOMPARE(server.Requests(), 1);
    QVERIFY(QTest::qWaitFor([&] { return server.OpenConnections() == 0; }, 5000));
}

// A strip destroyed while it asks (the About window closed) hears nothing, and the
// connection ends with it.
void AddressProbeTest::questionEndsWithItsOwner() {
    LoopbackServer server([](const QByteArray&) { return Answer{Answer::Hold}; });
    bool called = false;
    {
        QObject owner;
        AskWhetherAddressAnswers(&owner, QUrl(server.Address()), 500, [&](bool) { called = true; });
        QVERIFY(QTest::qWaitFor([&] { return server.Requests() == 1; }, 5000));
    }
    QVERIFY(QTest::qWaitFor([&] { return server.OpenConnections() == 0; }, 5000));
    // Nor later, past the question's deadline.
    QVERIFY(!QTest::qWaitFor([&] { return called; }, 1000));
}

QTEST_GUILESS_MAIN(AddressProbeTest)
#include "test_address_probe.moc"
