#pragma once

#include <string>
#include <string_view>

#include "engine/content/template.h"

/// The current screen and the popup over it.
namespace game::GameUI {

inline engine::Ref<engine::Object> objUI;
inline engine::Ref<engine::Object> objBG;
inline engine::Ref<engine::Object> objOverlay;
inline engine::Ref<engine::Object> objPauseMenu;

/// Destroys what the handle holds, if anything, and clears it at once.
void discard(engine::Ref<engine::Object>& held);
/// Discards what the handle holds and puts a copy of the template there, at the origin.
void replace(engine::Ref<engine::Object>& held, engine::Template with);

/// A descendant of objUI or objOverlay that its template must have; none while there is no screen or popup.
engine::Object* screenChild(std::string_view path);
engine::Object* overlayChild(std::string_view path);

/// Each does nothing to an object that is not there.
void setShown(engine::Object* object, bool isShown);
void setText(engine::Object* label, std::string_view text);
void setFill(engine::Object* image, float amount);
void setSprite(engine::Object* image, std::string_view sprite);

/// Shows a popup that is part of the screen, and moves the focus to its child btnName.
void setOverlay(engine::Object& obj, std::string_view btnName);
/// Hides the popup and gives the focus back.
void removeOverlay();
void showLoadingGamedata();
void hideLoadingGamedata();
/// A character's portrait with a message.
void showDialog(std::string_view name, std::string_view msg);
void showDialogNoBtn(std::string_view name, std::string_view msg);

/// myCoin as the counters show it: "0007".
std::string coinText();
void updateCoinUI();
void updateHeartUI();
/// Does nothing: no screen shows the players.
inline void updatePlayerDisplay() {}

}  // namespace game::GameUI
