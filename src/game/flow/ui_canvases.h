#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

/// What a screen's buttons call. The handlers themselves are in screens/, each beside its screen's block.
class UICanvases : public Component {
public:
    /// The one that started last.
    static inline Ref<UICanvases> instance;
    static Object* getTransform() { return instance ? &instance->object() : nullptr; }

    /// The HUD's buttons are being held.
    static inline bool isPressA = false;
    static inline bool isPressB = false;
    static inline bool isPressX = false;
    static inline bool isPressY = false;
    static inline bool isPressPlus = false;
    /// The dialog's OK has been pressed.
    static inline bool isPressOK = false;
    /// The tick at which the title's start or co-op button went down; 0 while it is not held.
    static inline int pressPlayFrame = 0;
    static inline int pressMultiFrame = 0;
    /// Otherwise the shop leads back to the hangar.
    static inline bool isShopBackToTitle = false;
    /// The lobby's room buttons, as its list holds them.
    static std::vector<Ref<Object>>& btnList();

    void expose(Handlers& handlers) override;
    void start() override;

    /// The pet of the open unlock popup, and the stat of the open upgrade popup.
    int tempPetID = -1;
    int popupType = 0;
};

}  // namespace game
