/*
 * Checks reading a ProfileRecord into the static profile, and its values back as whole numbers or
 * floats.
 */
#include "game/flow/transfer.h"

#include "game/flow/flow_fixture.h"
#include "services/record/profile_record.h"

namespace game::GameUI {
namespace {

using TransferRecord = FlowFixture;

TEST_F(TransferRecord, TakesTheQuestAsItStandsAndReadsFloatsInThousandths) {
    services::ProfileRecord record;
    record.setInt("myLevel", 1);
    record.setInt("questID", 0);
    record.setFloat("sensitivity", 1.5f);
    ASSERT_TRUE(setLoadRecordByte(record));
    EXPECT_EQ(questID, 0);
    // The whole-number reader gives 1.5 as 1500, the float reader as 1.5. A key that was not set
    // reads as 0.
    EXPECT_EQ(std::tuple(getSaveRecordInt(record, "sensitivity"), getSaveRecordFloat(record, "sensitivity")),
              std::tuple(1500, 1.5f));
    EXPECT_EQ(getSaveRecordInt(record, "myCoin"), 0);
}

TEST_F(TransferRecord, RefusesARecordOfAProfileNeverPlayed) {
    myLevel = 4;
    myCoin = 50;
    services::ProfileRecord record;
    record.setInt("myLevel", 0);
    record.setInt("myCoin", 7);
    // Level 0 marks the unplayed profile; the refusal must leave level and coins untouched.
    EXPECT_FALSE(setLoadRecordByte(record));
    EXPECT_EQ(std::tuple(myLevel, myCoin), std::tuple(4, 50));
}

}  // namespace
}  // namespace game::GameUI
