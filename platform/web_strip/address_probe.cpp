#include "address_probe.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace {

// The system's proxies for this question alone: the process-wide proxy setting, which the
// web engine reads too, stays as it is.
class SystemProxies : public QNetworkProxyFactory {
  public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return systemProxyForQuery(query);
    }
};

}  // namespace

void AskWhetherAddressAnswers(QObject* owner, const QUrl& address, int timeoutMs,
                              std::function<void(bool answers)> done) {
    // The manager, its reply and the deadline are children of the owner, so they end with
    // it; each question has its own and deletes it once answered.
    auto* network = new QNetworkAccessManager(owner);
    network->setProxyFactory(new SystemProxies);
    QNetworkRequest request(address);
    // A redirection is an answer already; nothing is kept of it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply* reply = network->get(request);

    auto settled = std::make_shared<bool>(false);
    auto settle = [owner, network, settled, done = std::move(done)](bool answers) {
        if (*settled) return;
        *settled = true;
        network->deleteLater();
        // Posted to the owner, so that an owner destroyed meanwhile (or being destroyed
        // now, its manager with it) never hears of it.
        QMetaObject::invokeMethod(
            owner, [done, answers] { done(answers); }, Qt::QueuedConnection);
    };
    auto hasStatus = [reply] {
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    };
    // The head of the answer is enough: the page itself is the engine's to fetch, and the
    // manager, deleted once settled, ends the transfer.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, network, [=] {
        if (hasStatus()) settle(true);
    });
    QObject::connect(reply, &QNetworkReply::finished, network,
                     [=] { settle(reply->error() == QNetworkReply::NoError || hasStatus()); });
    // A hard deadline, whatever trickles in: a server that accepts and never answers, or a
    // network that drops the packets, leaves the strip white after this long.
    QTimer::singleShot(timeoutMs, reply, [reply] { reply->abort(); });
}
