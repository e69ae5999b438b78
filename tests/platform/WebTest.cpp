/*
 * Tests the web client against a real HTTP server on a free local port. The server's handlers each
 * play one case: a plain page, a redirect, an error, a slow answer, two that are too large and one
 * in Latin-1. Tests fetch them through fetchPage and compare the text, which is "No Connect" for
 * every kind of failure. The server runs on its own thread, so TearDown has to stop and join it
 * after each test.
 */
#include "platform/qt/QtWeb.h"

#include "FetchPage.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <thread>

using namespace th;
using th::test::fetchPage;

namespace {

// A real HTTP server on 127.0.0.1, run on its own thread for one test.
class WebServer : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get("/page", [this](const httplib::Request& request, httplib::Response& response) {
            // Written on a server thread and read by the test only after fetchPage has returned
            // the page, when the handler is done with them.
            userAgent = request.get_header_value("User-Agent");
            accept = request.get_header_value("Accept");
            response.set_content("Arr!\nline two", "text/html");
        });
        server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/page");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/html");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            // Three times the 500 milliseconds that the fixture's client allows.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            response.set_content("late", "text/html");
        });
        // Streamed without a length: far more than any page, the client must stop reading.
        server.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider(
                "text/html", [](size_t offset, httplib::DataSink& sink) {
                    // Called again and again with the bytes sent so far, giving 64 KiB each time
                    // up to 256 MiB. A failed write, as when the client hangs up, is returned as
                    // false and ends the stream.
                    static const std::string chunk(64 * 1024, 'x');
                    if (offset >= 256u * 1024 * 1024) {
                        sink.done();
                        return true;
                    }
                    return sink.write(chunk.data(), chunk.size());
                });
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            // One byte above the limit, the smallest page that must be refused. Its length is
            // announced, so the client can tell before reading it.
            response.set_content(std::string(Web::maxPageBytes + 1, 'x'), "text/html");
        });
        server.Get("/latin1", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("Jos\xe9", "text/html; charset=ISO-8859-1");
        });
        // Bound (and listening) before the thread starts, so requests simply queue until then.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override {
        // The client lets go of its connections first, so the server has none left open to wait
        // for. Stopping it makes listen_after_bind return, and without that join would never
        // finish.
        web.dropConnections();
        server.stop();
        thread.join();
    }
    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::string userAgent;
    std::string accept;
    QtWeb web{webUserAgent("2.5.BETA-1"), 500};
};

TEST_F(WebServer, SendsTheProgramsHeadersAndFollowsRedirects) {
    // The headers checked below are noted by /page alone, so they show what the client sends after
    // following the redirect.
    EXPECT_EQ(fetchPage(web, url("/moved")), "Arr!\nline two");
    EXPECT_EQ(userAgent, "Tallyhand Ver.2.5.BETA-1 - Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(accept, "text/html, */*");
}

TEST_F(WebServer, PagesWithoutCharsetKeepEveryByte) {
    // The single byte E9 must come back as the one character of that value. Read as UTF-8 it would
    // be invalid and be lost.
    EXPECT_EQ(fetchPage(web, url("/latin1")), QString::fromLatin1("Jos\xe9"));
}

TEST_F(WebServer, EveryFailureGivesNoConnect) {
    EXPECT_EQ(fetchPage(web, url("/missing")), "No Connect");
    EXPECT_EQ(fetchPage(web, url("/slow")), "No Connect"); // past the time-out
    EXPECT_EQ(fetchPage(web, "not an address"), "No Connect");
    // Nothing listens on port 1.
    EXPECT_EQ(fetchPage(web, "http://127.0.0.1:1/page"), "No Connect");
    // The client still works after a time-out.
    EXPECT_EQ(fetchPage(web, url("/page")), "Arr!\nline two");
}

TEST_F(WebServer, AnAnswerTooLargeForAPageFails) {
    // With a minute to spare, a failure here comes from the size limit and not from slowness, as
    // it might with the fixture's own client.
    QtWeb patient{webUserAgent("2.5"), 60000};                 // no time-out comes to the rescue
    EXPECT_EQ(fetchPage(patient, url("/big")), "No Connect");  // announced by its length
    EXPECT_EQ(fetchPage(patient, url("/huge")), "No Connect"); // streamed without one
    EXPECT_EQ(fetchPage(patient, url("/page")), "Arr!\nline two");
    // TearDown knows only the fixture's client, so this one drops its own connections before the
    // server is stopped.
    patient.dropConnections();
}

} // namespace
