#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "services/rooms/rooms_client.h"

namespace game {

/// Hears from the rooms service, and keeps NetplayMenu and the flow in step with it.
class Lobby : public Component, private services::RoomsListener {
public:
    /// None until its object has been active.
    static Lobby* getInstance();

    ~Lobby() override;

    void awake() override;
    void tick() override;

private:
    void onFailedToConnect(services::ConnectFailure statusCode) override;
    void onDisconnected() override;
    void onRoomListChanged() override;
    void onCreatedRoom() override;
    void onJoinedRoom() override;
    void onCreateRoomFailed() override;
    void onJoinRoomFailed() override;
    void onPlayerEntered(const services::RoomPlayer& player) override;
    void onPlayerLeft(const services::RoomPlayer& player) override;
    void onRoomPropertiesChanged() override;

    void showError(std::string_view term);

    /// The status line and the room list follow the service only until the player is in a room.
    bool isBrowsing = true;
};

}  // namespace game
