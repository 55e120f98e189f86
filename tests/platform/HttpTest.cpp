#include "platform/os/Http.h"
#include "support/Support.h"
#include "support/WebServer.h"

namespace {

TEST(Http, AnyStatusIsAResponse) {
    test::WebServer server;
    for (const int status : {200, 401, 404, 500}) {
        server.serve("/page", "body", "text/plain", status);
        const auto response = os::httpGet(server.address("/page"));
        ASSERT_TRUE(test::succeeded(response.outcome())) << status;
        EXPECT_EQ(response->status, status);
    }
}

TEST(Http, EndlessHugeAndBrokenResponsesFail) {
    test::WebServer server;
    server.stall("/silent");
    server.serve("/huge", QByteArray(4 * 1024 * 1024 + 1, 'x'));
    server.serveRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort");
    server.serveRaw("/noise", "this is no HTTP\r\n\r\n");
    for (const char* path : {"/silent", "/huge", "/cut", "/noise"}) {
        const auto response = os::httpGet(server.address(path));
        EXPECT_FALSE(response) << path;
        EXPECT_NE(response.outcome().message(), "") << path;
    }
}

} // namespace
