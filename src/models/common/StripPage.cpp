/*
 * Names, styles and registers the fields and strips of a page and joins them to the device,
 * collecting them as workspace observers on the way. assignWorkspaces hands over that list, so it
 * has to come after the fields, strips and menu have been set up.
 */
#include "StripPage.h"

#include "WorkspaceSubject.h"

namespace {

// Two weights kept in a QSize, not a size in pixels; styleField takes them apart again.
constexpr QSize additionButtonWeights{90, 25};

QString mixName(const StripPage::Mix& mix) {
    return QStringLiteral("Mix") + QLatin1Char(mix.letter);
}

} // namespace

StripPage::StripPage(const QString& model, const QString& name) : Page(name), mModel(model), mName(name) {}

void StripPage::fillMixer(FieldMixerS1M1& field, const TripleHandler& deviceSlot, const QList<Mix>& mixes,
                          const Rows<FieldMixerS1M1>& rows) {
    QList<FieldMixerBase1::MixerInfo> tabs;
    for (const Mix& mix : mixes)
        tabs.append({mixName(mix), QStringLiteral("Mix ") + QLatin1Char(mix.letter), mix.color, mix.color, mix.color});
    field.modifyMixerList(tabs);
    field.setAdditionVisible(true);
    listen(field, deviceSlot);

    const FieldMixerS1M1::Strips strips = takeField(field, "FieldMixer", deviceSlot, rows);
    for (const Mix& mix : mixes) {
        FieldMixerS1M1::Strips shown = strips;
        // Each mix starts from a fresh copy of all strips. They are matched by channel name, which
        // takeField has set by now, so the names in a mix must be spelt as in the rows.
        shown.removeIf([&mix](const MixerBase* strip) { return !mix.shown.contains(strip->getChannelName()); });
        field.setVisibleListDefault(mixName(mix), shown);
    }
}

void StripPage::assignWorkspaces() const {
    WorkspaceSubject::mInstance.addObserverList(mObservers);
    // For model "Q91" and page "Live" the folder is "./Workspace/Q91/Live" and the last argument
    // "Q91_Live_".
    WorkspaceSubject::mInstance.assignWorkspace(mModel, "./Workspace/" + mModel + '/' + mName,
                                                mModel + '_' + mName + '_');
}

void StripPage::styleField(FieldBase& field) {
    field.setAdditionButtonWeight(additionButtonWeights.width(), additionButtonWeights.height());
    field.setWidgetAreaVisible(false);
    field.setFont(GlobalFont::font());
}

void StripPage::takeStrip(StripBase& strip, const char* name, const char* shown, const TripleHandler& handler) {
    strip.setName(name).setChannelName(shown).setWidgetEmitAction(false).setFont(GlobalFont::font());
    listen(strip, handler);
    observe(strip);
}
