/*
 * Builds a stepped fader strip whose displayed name follows the interface language. Both name
 * methods start from ownNames(), which looks up the channel's English name in a small table:
 * shownName() translates a name being loaded, and AppSettingsChanged() rewrites the band when the
 * language changes.
 */
#include "OriginS1M13.h"

#include "AppSettingsSubject.h"
#include "PushButtonGroupS1M4.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr Bilingual translatedNames[] = {{"Recording", "录制"}, {"HP OUT", "耳机输出"}};
constexpr FaderRow::Shares rowShares{.meterWidth = 30, .gap = 2, .faderWidth = 24, .height = 73, .reach = 4.3};
} // namespace

OriginS1M13::OriginS1M13(QWidget* parent, const QString& name)
    : FaderStrip(parent, name, {.minimumSize = {67, 220}, .cornerFactor = 0.06}) {
    nameAfterClass();
    addControls<PushButtonGroupS1M4>(FaderScale::Stepped);
    makeRowTall({50, 8, 20, 15, 7});
    for (GainMeter* meter : meters().sides)
        meter->setMeterGainedHidden(true);
}

void OriginS1M13::AppSettingsChanged(const QString& /*objectName*/, const QString& attribute, const QString& value) {
    const std::optional<Language> language = languageNamed(value);
    if (attribute != u"Language" || !language)
        return;
    // English needs no table entry, since the channel name is itself the English form. In Chinese,
    // a channel without an entry keeps the text it has.
    if (language == Language::English)
        nameBand()->setText(getChannelName());
    else if (const Bilingual* names = ownNames())
        nameBand()->setText(names->in(*language));
}

QString OriginS1M13::shownName(const QString& stored) const {
    const Bilingual* names = ownNames();
    // With Chinese set, a stored "HP OUT" is shown as "耳机输出", while a name matching neither form
    // is returned as it is.
    if (!names || (stored != names->in(Language::English) && stored != names->in(Language::Chinese)))
        return stored;
    return names->in(AppSettingsSubject::language());
}

const Bilingual* OriginS1M13::ownNames() const {
    const auto* found =
        std::find_if(std::begin(translatedNames), std::end(translatedNames),
                     [this](const Bilingual& names) { return names.in(Language::English) == getChannelName(); });
    return found == std::end(translatedNames) ? nullptr : found;
}

void OriginS1M13::layOutControls(const StripGrid& grid) {
    // The terms are truncated one by one: at v = 2.3 they add 4 + 13 = 17, where 8 * v would give
    // 18.
    placeRow(FaderRow::centred(grid, grid.band + int(2 * grid.v) + int(6 * grid.v), rowShares));
    StripGrid::placeInProportion(mainLane().buttons, 14.5 * grid.u, 88 * grid.v, grid.width - 28.0 * grid.u);
}
