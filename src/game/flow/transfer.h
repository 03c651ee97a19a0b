#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class InputField;
class Routine;
}  // namespace engine

namespace services {
class ProfileRecord;
}  // namespace services

namespace game::GameUI {

/// Every number of the profile as it is in memory, none of its texts.
services::ProfileRecord getSaveRecordByte();
/// A key of a transfer record, 0 when it is missing; a float is kept in thousandths.
int getSaveRecordInt(const services::ProfileRecord& record, std::string_view key);
float getSaveRecordFloat(const services::ProfileRecord& record, std::string_view key);
/// Puts a record's numbers in place of the profile's, repaired as on load, and saves nothing. False, with the profile
/// as it was, unless the record holds a profile.
bool setLoadRecordByte(const services::ProfileRecord& record);

}  // namespace game::GameUI

namespace game {

/// The panels that carry a profile to another device. The one named "uiTransferLoad" downloads; any other uploads.
/// Closing a panel ends its requests, which are otherwise repeated until they get through.
class uiTransfer : public Component {
public:
    /// What the server last gave this device's upload.
    static inline std::string savecode;
    static inline int id = -1;

    /// Puts a panel over the current screen.
    static void open(std::string_view panel);
    /// The record that an upload carries, as Base64.
    static std::string getRecordString();

    void expose(Handlers& handlers) override;
    void start() override;
    void tick() override;
    void frame() override;

private:
    bool isLoadPanel() const;
    InputField& idField() const;
    InputField& codeField() const;

    Routine SubmitRecord();
    Routine SubmitRecordUpdate();
    Routine RetrieveRecord();
};

}  // namespace game
