/*
 * Builds a sheet of input, mixer, output and origin fields filled with strips, and separately
 * pictures one field that brings its own strips. The sheet is put together field by field, with
 * each field and strip named from one counter and added to one workspace. Meter levels are not set
 * while building: they are queued as callbacks and run after the workspace has loaded, just before
 * the picture. A field therefore has to be complete before the final shoot call.
 */
#include "FieldInputS1M1.h"
#include "FieldMixerS1M1.h"
#include "FieldOriginBase2.h"
#include "FieldOriginS1M1.h"
#include "FieldOutputS1M1.h"
#include "GlobalFont.h"
#include "InputS1M3.h"
#include "MixerS1M2.h"
#include "MixerS1M4.h"
#include "OriginS1M8.h"
#include "OutputS1M1.h"
#include "Scene.h"
#include "Sheet.h"
#include "TestWorkspace.h"

#include <functional>

namespace {

/// Fields on a sheet, set up as the pages do it.
class FieldSheet {
public:
    explicit FieldSheet(const Camera& camera) : mCamera(camera) {}

    // The new field takes its caption from its class name and starts with the widget area and the
    // addition hidden. A caller that wants either visible turns it on afterwards through the
    // returned reference, as addMixer does for the addition.
    template <typename Field>
    Field& addField(QSize size) {
        auto* field = mSheet.add(Field::staticMetaObject.className(), new Field, size);
        field->setName(nextName())
            .setAdditionButtonWeight(90, 25)
            .setWidgetAreaVisible(false)
            .setAdditionVisible(false);
        field->setFont(GlobalFont::font());
        field->AppSettingsChanged({}, "Language", languageName(mCamera.language()));
        mWorkspace.add(field);
        return *field;
    }

    template <typename Strip, typename Field>
    typename Field::Strips fill(Field& field, const QStringList& channels) {
        typename Field::Strips strips;
        for (const QString& channel : channels) {
            auto* strip = new Strip;
            strip->setName(nextName()).setChannelName(channel).setFont(GlobalFont::font());
            // The level depends on how many strips came before this one in the field: the first
            // gets -80, the second -120, the third -160. It is captured by value, so the queued
            // callback keeps the figure after the loop has moved on.
            const int level = -80 - 40 * int(strips.size());
            mMeterFeeds.append([strip, level] { strip->setVolumeMeterLeft(level).setVolumeMeterRight(-150); });
            mWorkspace.add(strip);
            strips.append(strip);
        }
        // The field gets the whole list at once, after every strip has its name, channel and font.
        field.modifyWidgetList(strips);
        return strips;
    }

    template <typename Strip>
    FieldMixerS1M1& addMixer(QSize size, int shown) {
        const auto mix = [](char letter, const QColor& color) {
            return FieldMixerBase1::MixerInfo{QString("Mix") + letter, QString("Mix ") + letter, color, color, color};
        };
        auto& field = addField<FieldMixerS1M1>(size);
        field.setAdditionVisible(true);
        field.modifyMixerList({mix('A', 0x43CF7C), mix('B', 0x00AAFF), mix('C', 0xFFEB3B), mix('D', 0xFF4C00)});
        const auto strips = fill<Strip>(field, {"IN", "AUX", "BT", "OTG IN", "FX", "Playback 1/2", "Playback 9/10"});
        // All seven strips belong to the field, but only the first ones are listed as visible for
        // MixA: 3 gives IN, AUX and BT. The number must lie between 0 and 7, since first() may not
        // reach past the end of the list.
        return field.setVisibleListDefault("MixA", strips.first(shown));
    }

    void nextRow() { mSheet.nextRow(); }

    void shoot(const QString& name) {
        mWorkspace.load();
        // Levels go in after load(), so loading cannot replace them.
        for (const auto& feed : std::as_const(mMeterFeeds))
            feed();
        mCamera.shoot(name, mSheet);
    }

private:
    // Fields and strips draw on the same counter, so no two share a name on a sheet. The first
    // field is Group1, its three strips are Group2 to Group4 and the next field is Group5.
    QString nextName() { return "Group" + QString::number(++mGroups); }

    // Held by reference, so the camera has to outlive the sheet.
    const Camera& mCamera;
    Sheet mSheet{Theme::window};
    TestWorkspace mWorkspace;
    QList<std::function<void()>> mMeterFeeds;
    int mGroups = 0;
};

const Scene fields("fields", [](const Camera& camera) {
    FieldSheet sheet(camera);
    sheet.fill<InputS1M3>(sheet.addField<FieldInputS1M1>({300, 480}), {"AUX", "BT", "OTG IN"});
    sheet.addMixer<MixerS1M2>({860, 480}, 6);
    sheet.nextRow();
    sheet.fill<OutputS1M1>(sheet.addField<FieldOutputS1M1>({300, 300}), {"HP", "OTG OUT"});
    // These calls come after addField has hidden the widget area, so this mixer is the one field
    // on the sheet that shows it.
    sheet.addMixer<MixerS1M4>({480, 300}, 3).setWidgetAreaVisible(true).setWidgetAreaColor(Theme::buttonOff);
    sheet.fill<OriginS1M8>(sheet.addField<FieldOriginS1M1>({364, 300}), {"AUX", "BT", "OTG IN"});
    sheet.shoot("fields");
});

const Scene column("fields-column", [](const Camera& camera) {
    TestWorkspace workspace;
    FieldOriginBase2 field;
    for (StripBase* strip : field.findChildren<StripBase*>())
        strip->setChannelName("IN").setFont(GlobalFont::font());
    workspace.load();
    field.resize(420, 200);
    camera.shoot("fields-column", field);
});

} // namespace
