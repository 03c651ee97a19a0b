#include <gtest/gtest.h>

#include "menus/desktop.h"
#include "services/stored_settings.h"
#include "support/temp_dir.h"

namespace {

/// However the program is ended from outside, it ends cleanly and keeps what leaving the screen would have saved.
TEST(Quitting, OnTheOptionsKeepsTheChangedOptionsWhateverEndsTheProgram) {
    const char* const ways[] = {"", "windowclose", "windowkill"};
    for (const std::string way : ways) {
        const TempDir home;
        {
            Desktop desktop(home.path(), {800, 450});
            desktop.await("state 7, focus btnstart");
            // Sound off, and the focus moved on once the press has been handled and the buttons listen again.
            const std::pair<const char*, const char*> moves[] = {
                {"Down", "state 7, focus btnOptions"},
                {"space", "state 27, focus btnQuality0"},
                {"Down", "state 27, focus btnSFXon"},
                {"Right", "state 27, focus btnSFXoff"},
                {"space sleep 2 key --delay 100 Left", "state 27, focus btnSFXon"},
            };
            for (const auto& [keys, answer] : moves) {
                desktop.act(std::string("key --delay 100 ") + keys);
                desktop.await(answer);
            }
            if (way.empty()) {
                EXPECT_TRUE(desktop.quit());
            } else {
                desktop.act("search --name Scrapwing " + way);
                EXPECT_TRUE(desktop.awaitEnd()) << way;
            }
        }
        EXPECT_EQ(services::StoredSettings(home.path() / "profile.json").getInt("hasSound"), 0) << way;
    }
}

}  // namespace
