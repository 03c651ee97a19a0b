/*
 * Checks that opening a data folder clears away half-written files left by killed saves, but not
 * while another DataFolder has it open.
 */
#include "services/data_folder.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using services::DataFolder;

TEST(DataFolder, RemovesWhatKilledSavesLeftOnlyWhenNoOtherCopyIsUsingIt) {
    const TempDir dir;
    const std::vector<fs::path> drafts{"profile.json.Ab12yZ", "snapshots/GameSave.snapshot.q0w9e8"};
    // The last draft-like name ends just as a real draft does but belongs to no known file, so it
    // has to stay.
    const std::vector<fs::path> kept{"profile.json", "profile.json.bak", "profile.json.damaged-1", "notes.json.Ab12yZ",
                                     "snapshots/GameSave.snapshot"};
    const auto isThere = [&](const fs::path& name) { return fs::exists(dir.path() / name); };
    {
        const DataFolder first(dir.path());
        for (const auto& name : drafts) dir.write(name, "{");
        for (const auto& name : kept) dir.write(name, "{}");
        // Since first is still open, the drafts might be its own saves in progress. Both are
        // closed at the end of this block, before the third opening.
        const DataFolder second(dir.path());
        EXPECT_TRUE(std::ranges::all_of(drafts, isThere));
    }
    const DataFolder alone(dir.path());
    EXPECT_TRUE(std::ranges::none_of(drafts, isThere));
    EXPECT_TRUE(std::ranges::all_of(kept, isThere));
}

}  // namespace
