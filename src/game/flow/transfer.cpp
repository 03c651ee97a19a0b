/*
 * Carries a profile between devices through the transfer server. An uploading panel sends the
 * record as soon as it starts, either as a new entry or as an update of the one whose id and code
 * are in the store, and shows that pair. The loading panel sends a typed id and code and hands the
 * returned record to setLoadRecordByte. Each request runs in a routine that waits for the reply
 * and starts itself again if the request fails. The static id and savecode are shared by all
 * panels and mirrored in the store.
 */
#include "game/flow/transfer.h"

#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/scene/handlers.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "game/flow/focus.h"
#include "game/flow/menus.h"
#include "game/flow/pads.h"
#include "game/flow/profile.h"
#include "game/flow/profile_keys.h"
#include "game/flow/screen.h"
#include "services/record/profile_record.h"
#include "services/services.h"
#include "services/web/json.h"

namespace game::GameUI {

services::ProfileRecord getSaveRecordByte() {
    services::ProfileRecord record;
    writeProfileNumbers(record);
    return record;
}

int getSaveRecordInt(const services::ProfileRecord& record, std::string_view key) {
    return record.getInt(key);
}

float getSaveRecordFloat(const services::ProfileRecord& record, std::string_view key) {
    return record.getFloat(key);
}

bool setLoadRecordByte(const services::ProfileRecord& record) {
    // Level 0 marks a profile never played: the next load would start a new one over the player's coins and levels.
    if (record.getInt("myLevel") <= 0) return false;
    readProfileNumbers(record);
    // Taken after the record has been read and before repairProfile can change it.
    const int recordQuest = questID;
    repairProfile();
    // The quest stands as the record has it; the title's load brings it into range before anything reads it.
    questID = recordQuest;
    return true;
}

}  // namespace game::GameUI

namespace game {

using services::Json;
using services::ProfileRecord;
using services::Services;
using services::WebRequest;

namespace {

// These texts are written into the input fields themselves, and clearComplaint recognises them by
// exact match, so both uses must share the constants.
constexpr const char* notANumber = "MUST BE A NUMBER";
constexpr const char* wrongCode = "WRONG ID / CODE";

WebRequest post(std::string_view path, services::WebForm form) {
    return Services::current().web.post(services::WebService::transfer, path, std::move(form));
}

// The condition keeps a reference to the request, so the caller must hold it until the wait ends.
// The routines do so by keeping it in a local variable across co_await.
Wait replyTo(const WebRequest& request) {
    return waitUntil([&request] { return request.isDone(); });
}

bool gotThrough(const WebRequest& request) {
    if (!request.isNetworkError() && !request.isHttpError()) return true;
    logLine(request.error());
    return false;
}

/// The reply itself stays out of the log: it may hold the code.
void logUnreadable() {
    log("error: the reply of the transfer server cannot be read");
}

// The record is built anew on each call, so a repeated upload carries the profile as it is by
// then.
WebRequest requestUpload() {
    return post("/api/transfer", {{"record", uiTransfer::getRecordString()}});
}

WebRequest requestUpdate(int id, const std::string& code) {
    return post("/api/transferupdate",
                {{"id", std::to_string(id)}, {"code", code}, {"record", uiTransfer::getRecordString()}});
}

// An empty result means that nothing was sent and that the field at fault now shows a complaint.
// The id is checked first, so only one field complains at a time.
std::optional<WebRequest> requestRecord(InputField& idField, InputField& codeField) {
    const auto id = parseInt(idField.text());
    if (!id) {
        idField.setText(notANumber);
    } else if (codeField.text().empty()) {
        codeField.setText(wrongCode);
    } else {
        return post("/api/retrieve", {{"id", std::to_string(*id)}, {"code", codeField.text()}});
    }
    return std::nullopt;
}

// Called when editing begins. It removes a complaint but keeps anything the player typed.
void clearComplaint(InputField& field) {
    if (field.text() == wrongCode || field.text() == notANumber) field.setText("");
}

}  // namespace

void uiTransfer::open(std::string_view panel) {
    GameUI::playClick();
    GameUI::openOverlay(loadTemplate(panel), "btnQuit");
}

std::string uiTransfer::getRecordString() {
    return GameUI::getSaveRecordByte().toBase64();
}

bool uiTransfer::isLoadPanel() const {
    return object().name() == "uiTransferLoad";
}

InputField& uiTransfer::idField() const {
    return object().child("InputFieldID").getOrAdd<InputField>();
}

InputField& uiTransfer::codeField() const {
    return object().child("InputFieldCODE").getOrAdd<InputField>();
}

void uiTransfer::expose(Handlers& handlers) {
    handlers("btnRetrieveRecord", [this] {
        GameUI::playClick();
        startRoutine(*this, RetrieveRecord());
    });
    handlers("quit", [] {
        GameUI::playClick();
        GameUI::destroyOverlay();
    });
    handlers("btnDownloadNew", [] {
        GameUI::playClick();
        Services::current().application.openUrl(Services::current().settings.links.newVersion);
    });
    handlers("beginID", [this] { clearComplaint(idField()); });
    handlers("beginCode", [this] { clearComplaint(codeField()); });
}

void uiTransfer::start() {
    logLine(object().name());
    GameUI::setShown(object().find("btnDownloadNew"), !Services::current().settings.links.newVersion.empty());
    if (isLoadPanel()) return;
    // The stored pair replaces the static one, so an upload made in an earlier session is updated
    // rather than duplicated.
    savecode = Services::current().store.getString("Transfercode");
    id = Services::current().store.getInt("Transferid");
    log("{}", id);
    // An update needs both a code and a usable id. An empty code, or an id of 0 or -1, leads to a
    // new upload; -1 is also the value that id starts with.
    startRoutine(*this, savecode.empty() || id == -1 || id == 0 ? SubmitRecord() : SubmitRecordUpdate());
}

void uiTransfer::tick() {
    if (GameUI::isNavigating() && GameUI::getButtonDownAny("BtnB")) GameUI::pressButton("btnQuit");
}

// Rewrites both fields on each call, so typing in them has no lasting effect and a new pair
// appears as soon as SubmitRecord has it.
void uiTransfer::frame() {
    if (isLoadPanel()) return;
    idField().setText(std::to_string(id));
    codeField().setText(savecode);
}

Routine uiTransfer::SubmitRecord() {
    const WebRequest request = requestUpload();
    co_await replyTo(request);
    if (!gotThrough(request)) co_return startRoutine(*this, SubmitRecord());

    const Json reply = Json::parse(request.text());
    const auto newID = reply["id"].integer();
    const auto newCode = reply["code"].text();
    // Both values are checked before either is stored, so an old id is never paired with a new
    // code. An unreadable reply ends the routine without another try.
    if (!newID || !newCode) co_return logUnreadable();
    auto& store = Services::current().store;
    // The assignments inside the calls also update the static pair that frame displays.
    store.setInt("Transferid", id = *newID);
    store.setString("Transfercode", savecode = *newCode);
    store.flush();
}

// Three kinds of reply end differently: "ok" is only logged, "fail" leads to a fresh upload with a
// new id and code, and anything else leaves the stored pair alone.
Routine uiTransfer::SubmitRecordUpdate() {
    const WebRequest request = requestUpdate(id, savecode);
    co_await replyTo(request);
    if (!gotThrough(request)) co_return startRoutine(*this, SubmitRecordUpdate());

    const auto state = Json::parse(request.text())["state"].text();
    if (!state) logUnreadable();
    if (state == "ok") log("update ok");
    // An empty optional is unequal to any text, so an unreadable reply also stops here.
    if (state != "fail") co_return;
    log("update fail can't fine record");
    startRoutine(*this, SubmitRecord());
}

// A repeat reads the fields again, so it uses whatever they hold by then.
Routine uiTransfer::RetrieveRecord() {
    const auto request = requestRecord(idField(), codeField());
    if (!request) co_return;
    co_await replyTo(*request);
    if (!gotThrough(*request)) co_return startRoutine(*this, RetrieveRecord());

    const Json reply = Json::parse(request->text());
    const auto state = reply["state"].text();
    const auto record = ProfileRecord::fromBase64(reply["record"].text().value_or(""));
    // A refusal is handled first, whatever the record looks like. Otherwise the && chain lets
    // setLoadRecordByte touch the profile only when the state is "ok" and the record could be
    // decoded. The panel closes only if that call accepts the record; in every other case it stays
    // open.
    if (state && state != "ok") {
        log("RetrieveRecord error");
        codeField().setText(wrongCode);
    } else if (state && record && GameUI::setLoadRecordByte(*record)) {
        GameUI::destroyOverlay();
    } else {
        logUnreadable();
    }
}

}  // namespace game
