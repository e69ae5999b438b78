/*
 * Runs a small HTTP server on a thread of its own that answers two addresses with pages built by
 * YowebPages. The constructor registers the handlers, binds the port and then starts the thread,
 * returning once it listens; the destructor stops and joins it. The pages are read on that thread
 * while others may be adding to them, which relies on the locking in YowebPages.
 */
#include "WebHost.h"

#include "YowebPages.h"

#include <httplib.h>

#include <thread>

namespace th::gamesim {

struct WebHost::Server {
    httplib::Server http;
    std::thread thread;
    int port = -1;
};

WebHost::WebHost(const YowebPages& pages, int port, YowebPages::Layout layout)
    : server_(std::make_unique<Server>()) {
    const auto page = [](httplib::Response& response, const QByteArray& body) {
        response.set_content(body.toStdString(), "text/html; charset=iso-8859-1");
    };
    const auto layoutOf = [layout](const httplib::Request& request) {
        const std::string classic = request.get_param_value("classic");
        return classic == "true"    ? YowebPages::Layout::Classic
               : classic == "false" ? YowebPages::Layout::Current
                                    : layout;
    };
    // The handlers outlive this constructor, so the helpers are copied in. The pages are held by
    // reference and must outlive the host.
    server_->http.Get(
        "/yoweb/pirate.wm", [&pages, page, layoutOf](const auto& request, auto& response) {
            page(response, pages.pirate(QString::fromStdString(request.get_param_value("target")),
                                        layoutOf(request)));
        });
    server_->http.Get(
        "/yoweb/crew/info.wm", [&pages, page, layoutOf](const auto& request, auto& response) {
            const auto crew = pages.crew(QString::fromStdString(request.get_param_value("crewid")),
                                         layoutOf(request));
            if (crew) {
                page(response, *crew);
            } else {
                response.status = 404;
            }
        });
    // Binding happens before the thread starts, so address() is settled once the constructor
    // returns. Any failure leaves a port that is not positive, and no thread.
    server_->port = port == 0 ? server_->http.bind_to_any_port("127.0.0.1")
                              : (server_->http.bind_to_port("127.0.0.1", port) ? port : -1);
    if (server_->port <= 0) {
        return;
    }
    server_->thread = std::thread([this] { server_->http.listen_after_bind(); });
    // A stop() that comes before the thread listens is lost and the join never returns.
    while (!server_->http.is_running()) {
        std::this_thread::yield();
    }
}

WebHost::~WebHost() {
    // Not joinable when the port could not be bound, as no thread was started.
    if (server_->thread.joinable()) {
        server_->http.stop();
        server_->thread.join();
    }
}

QString WebHost::address() const {
    return server_->port > 0 ? QStringLiteral("http://127.0.0.1:%1").arg(server_->port) : QString();
}

} // namespace th::gamesim
