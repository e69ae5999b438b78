#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace th::test {

// The bytes of a page in tests/data/web.
inline QByteArray webFixture(const QString& name) {
    QFile file(QStringLiteral(TALLYHAND_TEST_DATA "/web/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The game's web host on 127.0.0.1: pirate pages by name and crew pages by id, each any bytes.
// Anything else answers 404. Runs on its own thread for one test. With a `prefix` ("/emerald")
// the pages live below that path, as for a host template "http://127.0.0.1:<port>/{ocean}".
class YowebServer {
public:
    explicit YowebServer(const std::string& prefix = {}) {
        server_.Get(prefix + "/yoweb/pirate.wm", [this](const auto& request, auto& response) {
            answer(pirates_, request.get_param_value("target"), response);
        });
        server_.Get(prefix + "/yoweb/crew/info.wm", [this](const auto& request, auto& response) {
            answer(crews_, request.get_param_value("crewid"), response);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop() that comes before the thread listens is lost and the join never returns.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~YowebServer() {
        server_.stop();
        thread_.join();
    }

    // "http://127.0.0.1:<port>": the web address template of a host without oceans.
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

    void pirate(const std::string& name, const QByteArray& page) { set(pirates_, name, page); }
    void crew(const std::string& id, const QByteArray& page) { set(crews_, id, page); }
    // Answers only after `ms` milliseconds (past the reader's time-out).
    void delay(int ms) { delayMs_ = ms; }

    // The pirate names and crew ids asked for, in order.
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    using Pages = std::map<std::string, std::string>;

    void set(Pages& pages, const std::string& key, const QByteArray& page) {
        std::lock_guard lock(mutex_);
        pages[key] = page.toStdString();
    }
    void answer(const Pages& pages, const std::string& key, httplib::Response& response) {
        if (delayMs_ > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_));
        }
        std::lock_guard lock(mutex_);
        requests_.push_back(key);
        const auto page = pages.find(key);
        if (page == pages.end()) {
            response.status = 404;
            response.set_content("<html>Not found</html>", "text/html");
            return;
        }
        // Large pages go uncompressed: the client inflates a gzip answer in small steps, which
        // makes a 20 MB page take minutes on a test machine.
        const bool large = page->second.size() > 1024 * 1024;
        response.set_content(page->second, large ? "application/octet-stream" : "text/html");
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> delayMs_ = 0;
    mutable std::mutex mutex_;
    Pages pirates_;
    Pages crews_;
    std::vector<std::string> requests_;
};

} // namespace th::test
