#include "core/SettingIni.h"
#include "frame/Office.h"
#include "support/HttpServer.h"

namespace {

using CheckUpdate = UiTest;

TEST_F(CheckUpdate, ShowsWhatTheServiceKnowsAndNeverCallsAFailureUpToDate)
{
    HttpServer service;
    ini::write(ini::UpdateServiceAddress, service.address());
    const auto ask = [&](const HttpServer::Answer& answer) {
        service.play(answer);
        user.open("CheckUpdateForm");
        const auto shown = std::pair(user.text("UpdateCmnt"), user.canTrigger("UpdateButton"));
        user.press("Esc");
        return shown;
    };

    EXPECT_EQ(ask({"", 500}), std::pair(QString(), false));
    EXPECT_THAT(prompts.take(), testing::ElementsAre(mentions("500")));
    EXPECT_EQ(ask({R"([{"update_vesion":"2.0.0.0","update_note":"new"}])"}), std::pair(QString("new"), true));
    EXPECT_THAT(ask({"[]"}), testing::Pair(mentions("کاملا بروز"), false));
}

} // namespace
