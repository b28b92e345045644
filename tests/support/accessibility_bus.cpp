/*
 * Runs a private dbus-daemon as the session bus and reads what applications publish on the
 * accessibility bus behind it. The constructor starts the daemon and puts its address into the
 * environment, so it has to exist before the program under test is launched. Accessibility() asks
 * the session bus for the accessibility bus's address once and then reuses that connection by its
 * name. Walk, Find and DoAction start from the registry's root and follow GetChildren calls depth
 * first, reading properties on the way. FollowFocus subscribes to focus events, FocusEvents keeps
 * the last object that took the focus, and NamesBesideFocus reads the children of that object's
 * parent.
 */
#include "accessibility_bus.h"

#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDebug>
#include <QtTest>

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
// Bits of AT-SPI's state set.
constexpr int kShowing = 25;
// Deeper than any window of the program; guards against a cycle in a broken tree.
constexpr int kMaxDepth = 40;

// Blocks for up to 5000 ms. On a timeout or a D-Bus error it returns an error message instead of a
// reply, which callers detect by its type or by its empty arguments.
QDBusMessage Call(QDBusConnection& bus, const QString& service, const QString& path,
                  const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, 5000);
}

// Properties.Get wraps the value in a variant, so it is unwrapped before it is turned into text.
// Any failure gives an empty string, so a missing property reads the same as an empty one.
QString Property(QDBusConnection& bus, const QString& service, const QString& path,
                 const QString& name) {
    const QDBusMessage reply =
        Call(bus, service, path, "org.freedesktop.DBus.Properties", "Get", {kAccessible, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().toString();
}

// The (service, path) pairs of an a(so) reply.
QList<QPair<QString, QString>> References(const QDBusMessage& reply) {
    QList<QPair<QString, QString>> references;
    // An error reply yields no references, so recursion through a failing object stops there
    // instead of failing the whole walk.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    const QDBusArgument array = qvariant_cast<QDBusArgument>(reply.arguments().first());
    array.beginArray();
    while (!array.atEnd()) {
        QString service;
        QDBusObjectPath path;
        array.beginStructure();
        array >> service >> path;
        array.endStructure();
        references.append({service, path.path()});
    }
    array.endArray();
    return references;
}

}  // namespace

// The object that took the focus last, as AT-SPI's focus events name it.
class FocusEvents : public QObject {
    Q_OBJECT

  public:
    QString service;
    QString path;

  public slots:
    // The event's first argument names the state that changed, and the second is 1 when the state
    // was gained and 0 when it was lost. Losing the focus is ignored, so service and path keep the
    // last object that took it.
    void StateChanged(const QDBusMessage& event) {
        const QVariantList arguments = event.arguments();
        if (arguments.size() >= 2 && arguments[0].toString() == "focused" &&
            arguments[1].toInt() == 1) {
            service = event.service();
            path = event.path();
        }
    }
};

void AccessibilityBus::FollowFocus() {
    QDBusConnection bus = Accessibility();
    focus_ = std::make_unique<FocusEvents>();
    // An empty service and an empty path match every sender and every object, so focus events from
    // any application arrive here.
    bus.connect(QString(), QString(), "org.a11y.atspi.Event.Object", "StateChanged", focus_.get(),
                SLOT(StateChanged(QDBusMessage)));
    // Applications send the events that some listener has asked the registry for.
    Call(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
         "RegisterEvent", {QStringLiteral("object:state-changed:focused")});
}

QStringList AccessibilityBus::NamesBesideFocus() {
    if (focus_ == nullptr || focus_->path.isEmpty()) return {};
    QDBusConnection bus = Accessibility();
    const QDBusMessage parent =
        Call(bus, focus_->service, focus_->path, "org.freedesktop.DBus.Properties", "Get",
             {kAccessible, "Parent"});
    if (parent.type() != QDBusMessage::ReplyMessage || parent.arguments().isEmpty()) return {};
    // Parent is a (so) structure inside a variant: the variant is unwrapped first, then the
    // structure is read as a D-Bus argument.
    const QDBusArgument reference = qvariant_cast<QDBusArgument>(
        qvariant_cast<QDBusVariant>(parent.arguments().first()).variant());
    QString service;
    QDBusObjectPath path;
    reference.beginStructure();
    reference >> service >> path;
    reference.endStructure();
    QStringList names;
    // The object that has the focus is one of its parent's children, so its own name is among the
    // names returned.
    for (const auto& [childService, childPath] :
         References(Call(bus, service, path.path(), kAccessible, "GetChildren")))
        names.append(Property(bus, childService, childPath, "Name"));
    return names;
}

AccessibilityBus::AccessibilityBus() {
    // --print-address=1 makes the daemon write the bus address on its standard output, which is
    // read below.
    daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!daemon_.waitForStarted(10000)) {
        failure_ = "dbus-daemon did not start: " + daemon_.errorString();
        return;
    }
    QDeadlineTimer deadline(10000);
    // Waits for a whole line, up to 10 seconds in all. If the deadline passes, readLine returns
    // nothing and the empty address is reported as the failure.
    while (!daemon_.canReadLine() && !deadline.hasExpired())
        daemon_.waitForReadyRead(200);
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    if (address_.isEmpty()) {
        failure_ = "dbus-daemon gave no address";
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
}

AccessibilityBus::~AccessibilityBus() {
    // The named connections are closed before the daemon they lead to is stopped. The daemon gets
    // 5 seconds to exit after terminate before it is killed.
    QDBusConnection::disconnectFromBus("glyphora-a11y");
    QDBusConnection::disconnectFromBus("glyphora-session");
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000)) daemon_.kill();
    }
}

QDBusConnection AccessibilityBus::Accessibility() {
    QDBusConnection existing("glyphora-a11y");
    // After the first successful call the connection under this name stays connected, so later
    // calls skip the question to the session bus.
    if (existing.isConnected()) return existing;
    QDBusConnection session = QDBusConnection::connectToBus(address_, "glyphora-session");
    // The session bus starts the accessibility bus on the first question for it.
    const QDBusMessage reply =
        Call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        failure_ = "no accessibility bus: " + reply.errorMessage();
        // Returns the unconnected connection; callers check isConnected, and failure_ keeps the
        // reason.
        return existing;
    }
    return QDBusConnection::connectToBus(reply.arguments().first().toString(), "glyphora-a11y");
}

void AccessibilityBus::Walk(QDBusConnection& bus, const QString& service, const QString& path,
                            int depth, QList<Node>& into) {
    Node node;
    const QDBusMessage role = Call(bus, service, path, kAccessible, "GetRole");
    // GetRole answers with a number, and a failed call leaves the role at 0.
    if (!role.arguments().isEmpty()) node.role = role.arguments().first().toUInt();
    node.name = Property(bus, service, path, "Name");
    node.description = Property(bus, service, path, "Description");
    const QDBusMessage state = Call(bus, service, path, kAccessible, "GetState");
    if (!state.arguments().isEmpty()) {
        QList<uint> words;
        const QDBusArgument array = qvariant_cast<QDBusArgument>(state.arguments().first());
        array >> words;
        // GetState returns the state set as 32-bit words, and bit 25 of the first word is the
        // showing state. For example, a first word of 0x02000000 sets showing.
        node.showing = !words.isEmpty() && (words.first() & (1u << kShowing)) != 0;
    }
    into.append(node);
    // The node at the depth limit is still recorded; only its children are not read.
    if (depth >= kMaxDepth) return;
    for (const auto& [childService, childPath] :
         References(Call(bus, service, path, kAccessible, "GetChildren")))
        Walk(bus, childService, childPath, depth + 1, into);
}

QList<AccessibilityBus::Node> AccessibilityBus::Objects(int timeoutMs) {
    QList<Node> nodes;
    // qWaitFor calls this repeatedly and handles events between tries until it returns true or the
    // time runs out. Each try clears the list and walks the whole tree again.
    const auto walked = [&] {
        nodes.clear();
        QDBusConnection bus = Accessibility();
        if (!bus.isConnected()) return false;
        for (const auto& [service, path] :
             References(Call(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                             kAccessible, "GetChildren")))
            Walk(bus, service, path, 0, nodes);
        // A single node is not enough: one registered application without children gives exactly
        // one node and keeps the wait going.
        return nodes.size() > 1;
    };
    return QTest::qWaitFor(walked, timeoutMs) ? nodes : QList<Node>{};
}

QPair<QString, QString> AccessibilityBus::Find(QDBusConnection& bus, const QString& service,
                                               const QString& path, const QString& name,
                                               int depth) {
    // The object itself is checked before its children, so the match returned is the first one in
    // depth-first order.
    if (Property(bus, service, path, "Name") == name) return {service, path};
    if (depth >= kMaxDepth) return {};
    for (const auto& [childService, childPath] :
         References(Call(bus, service, path, kAccessible, "GetChildren"))) {
        const auto found = Find(bus, childService, childPath, name, depth + 1);
        if (!found.first.isEmpty()) return found;
    }
    return {};
}

bool AccessibilityBus::DoAction(const QString& name, const QString& action) {
    QDBusConnection bus = Accessibility();
    if (!bus.isConnected()) return false;
    const QString kAction = QStringLiteral("org.a11y.atspi.Action");
    for (const auto& [service, path] :
         References(Call(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                         kAccessible, "GetChildren"))) {
        const auto [foundService, foundPath] = Find(bus, service, path, name, 0);
        if (foundService.isEmpty()) continue;
        // Action indices are tried in order until GetName fails or answers an empty name, which
        // ends the whole search with false. Later applications are not tried once an object with
        // the name has been found.
        for (int i = 0;; ++i) {
            const QDBusMessage actionName =
                Call(bus, foundService, foundPath, kAction, "GetName", {i});
            if (actionName.type() != QDBusMessage::ReplyMessage || actionName.arguments().isEmpty())
                return false;
            const QString named = actionName.arguments().first().toString();
            if (named.isEmpty()) return false;
            if (!named.contains(action, Qt::CaseInsensitive)) continue;
            const QDBusMessage done = Call(bus, foundService, foundPath, kAction, "DoAction", {i});
            // The result is the object's own answer to DoAction, not merely whether the call was
            // delivered.
            return done.type() == QDBusMessage::ReplyMessage && !done.arguments().isEmpty() &&
                   done.arguments().first().toBool();
        }
    }
    return false;
}

QDebug operator<<(QDebug debug, const AccessibilityBus::Node& node) {
    // QDebugStateSaver restores the stream's spacing once this returns, so nospace applies only to
    // this node.
    QDebugStateSaver saver(debug);
    debug.nospace() << node.role << " " << node.name << " (" << node.description.left(40)
                    << (node.showing ? ", showing)" : ")");
    return debug;
}

#include "accessibility_bus.moc"
