#pragma once
// TreeGrownOpener: the hand-off from a planted-tree view to the tree-grown popup. The popup's owner
// implements it and registers through Seam<TreeGrownOpener>. The view has already decided that the
// popup is due, set GameSetting::WaittingToShowGrowPopup and waited its 0.5 s; the opener opens
// "Popups/TreeGrownPopup" and hands it the earning (the popup clears the flag). Without an opener
// the view clears the flag itself, so the upgrade buttons never stay refused.

class TreeGrownOpener {
public:
    virtual ~TreeGrownOpener() = default;
    virtual void OpenTreeGrownPopup(double earning) = 0;
};
