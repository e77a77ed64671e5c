#pragma once
// The installer's overlay as the window hands it to the core: the two installer hooks of
// sWindowHooks. The window fills them into the one structure it installs (cWindowSeam::Install)
// and gives its own switch to screen 20, so the overlay is shown the way every screen is.
#include "instrument/utility/window-seam.h"

#include <functional>

class cInstallerDisplay
{
public:
    // switchApp: the window's immediate switch to a screen (Ui::eApp).
    explicit cInstallerDisplay(std::function<void(int app)> switchApp);

    // The installer took a port over: screen 20.
    void ShowInstaller() const;
    // Per mille; painted before it returns, nothing before the overlay exists.
    void UpdateProgress(int perMille) const;

    // Sets showInstaller and installerProgress, leaving every other hook as it is.
    void Fill(sWindowHooks& hooks) const;

private:
    std::function<void(int app)> switchApp;
};
