/*
 * Sends requests to local servers and checks that answers arrive on the main thread, that failures
 * carry no body and that a vanished owner hears nothing.
 */
#include "engine/platform/Http.h"

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace engine;

namespace {

class HttpTest : public EngineTest {
protected:
    HttpResponse Get(const std::string& url) {
        std::optional<HttpResponse> answer;
        HttpGet(this, url, [&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answer = response;
        });
        // The callback writes to locals of this method, so it must not return before the answer;
        // the sleep gives the request real time to proceed.
        while (!answer) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *answer;
    }
};

TEST_F(HttpTest, HandsTheBodyToTheMainThreadEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    const LoopbackServer server(200, "hello");
    const HttpResponse response = Get(server.Url());
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "hello");
}

TEST_F(HttpTest, ReportsFailuresWithoutABody) {
    const LoopbackServer missing(404, "no such page");
    const LoopbackServer endless(200, std::string(2 << 20, 'x'));
    // The server dies with this statement, leaving an address where nothing listens.
    const std::string closed = LoopbackServer(200, "").Url();
    for (const std::string& url : {missing.Url(), endless.Url(), closed, std::string("file:///etc/passwd")}) {
        const HttpResponse response = Get(url);
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(HttpTest, NeverAnswersAnOwnerThatIsGone) {
    const LoopbackServer server(200, "hello");
    // The temporary owner is gone once this line ends. The second request and the extra frames
    // give a late answer time to show up.
    HttpGet(Tracked(), server.Url(), [](const HttpResponse&) { ADD_FAILURE(); });
    EXPECT_TRUE(Get(server.Url()).Succeeded());
    RunFrames(2);
}

} // namespace
