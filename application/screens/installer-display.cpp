/*
 * Hands the core two callbacks, one that switches to the installer's screen and one that passes
 * its progress on to the overlay.
 */
#include "application/screens/installer-display.h"

#include "application/screens/app-installer-progress.h"
#include "instrument/main/ui-ids.h"

#include <utility>

cInstallerDisplay::cInstallerDisplay(std::function<void(int app)> switchApp) : switchApp(std::move(switchApp))
{
}

void cInstallerDisplay::ShowInstaller() const
{
    if (switchApp)
        switchApp(Ui::APP_INSTALLER_PROGRESS);
}

void cInstallerDisplay::UpdateProgress(int perMille) const
{
    AppInstallerProgress::update_progress(perMille);
}

void cInstallerDisplay::Fill(sWindowHooks& hooks) const
{
    // The hooks capture their own copy, so they keep working after this object is gone.
    const cInstallerDisplay copy = *this;
    hooks.showInstaller = [copy] { copy.ShowInstaller(); };
    hooks.installerProgress = [copy](int perMille) { copy.UpdateProgress(perMille); };
}
