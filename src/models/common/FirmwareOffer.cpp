/*
 * Asks about newer firmware only after two tests: the stored preference and minimum version, then
 * whether the version on offer is newer than the current one. The message box opens last.
 */
#include "FirmwareOffer.h"

#include "AppSettingsSubject.h"
#include "GlobalFont.h"
#include "MessageBoxWidget5.h"
#include "RunMessageBox.h"
#include "SettingsStore.h"
#include "UpdaterFirmwareQ1.h"
#include "Versions.h"

namespace {

enum Answer { Cancel = 2, Update = 3 };

constexpr char autoCheckKey[] = "AutoCheckForUpdates";

std::optional<int> takeAnswer(const QString& key, const QString& /*value*/) {
    if (key == u"Cancel")
        return Cancel;
    if (key == u"Update")
        return Update;
    // Stored as soon as the switch reports it, so the choice lasts even if the user then cancels.
    // It is no answer to the offer.
    if (key == u"AutoCheckON" || key == u"AutoCheckOFF")
        SettingsStore::setValue(autoCheckKey, key == u"AutoCheckON");
    return std::nullopt;
}

} // namespace

bool offerFirmware(QWidget* window, const QString& model, const QString& current, const QString& minimum) {
    if (!AppSettingsSubject::flag(autoCheckKey) && compareFirmwareVersion(current, minimum) >= 0)
        return false;
    const QString offered = UpdaterFirmwareQ1::offeredVersion(model);
    if (offered.isEmpty() || compareFirmwareVersion(offered, current) <= 0)
        return false;

    auto* content = new MessageBoxWidget5;
    content->setFont(GlobalFont::font());
    content->setLanguage(languageName(AppSettingsSubject::language()));
    content->modifyVersion(current, offered);
    const auto result = runMessageBox(content, window, takeAnswer);
    // A box that ends without a result counts as a refusal, just as Cancel does.
    return result && result->code == Update;
}
