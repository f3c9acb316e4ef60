/*
 * Photographs the button blocks and the picture buttons, each sheet at three scales. Both scenes
 * go through shootSizes, which builds a new ButtonSheet for each scale, has addImageGroups or
 * addClusters fill it, and shoots it. The sheet multiplies the sizes passed to addBlock and
 * addEffect by its scale, so the fill functions give them for scale 1.
 */
#include "GlobalFont.h"
#include "PictureButtons.h"
#include "PushButtonGroupS1M1.h"
#include "PushButtonGroupS1M10.h"
#include "PushButtonGroupS1M11.h"
#include "PushButtonGroupS1M12.h"
#include "PushButtonGroupS1M13.h"
#include "PushButtonGroupS1M14.h"
#include "PushButtonGroupS1M15.h"
#include "PushButtonGroupS1M2.h"
#include "PushButtonGroupS1M3.h"
#include "PushButtonGroupS1M4.h"
#include "PushButtonGroupS1M5.h"
#include "PushButtonGroupS1M6.h"
#include "PushButtonGroupS1M7.h"
#include "PushButtonGroupS1M8.h"
#include "PushButtonGroupS1M9.h"
#include "PushButtonS1M1.h"
#include "PushButtonS1M10.h"
#include "PushButtonS1M11.h"
#include "PushButtonS1M12.h"
#include "PushButtonS1M13.h"
#include "PushButtonS1M14.h"
#include "PushButtonS1M15.h"
#include "PushButtonS1M2.h"
#include "PushButtonS1M3.h"
#include "PushButtonS1M4.h"
#include "PushButtonS1M5.h"
#include "PushButtonS1M6.h"
#include "PushButtonS1M7.h"
#include "PushButtonS1M8.h"
#include "PushButtonS1M9.h"
#include "Scene.h"
#include "Sheet.h"

namespace {

/// A sheet of blocks that are all drawn at one scale.
class ButtonSheet : public Sheet {
public:
    explicit ButtonSheet(double scale) : Sheet(Theme::strip), mScale(scale) {}

    template <typename Block>
    Block* addBlock(QSize size, const QStringList& lit) {
        // The caption is the class name from "S1M" on: "PushButtonGroupS1M3" becomes "S1M3". A
        // block needs Q_OBJECT of its own, or the name would be that of its base class.
        const QString name = Block::staticMetaObject.className();
        auto* block = add(name.mid(name.indexOf("S1M")), new Block, size * mScale);
        block->setFont(GlobalFont::font());
        // Buttons that are not listed stay as the block's constructor left them.
        for (const QString& button : lit)
            block->setOn(button, true);
        return block;
    }

    void addEffect(const PictureSet& set, QSize size, const QString& lit) {
        // The sets share the class PictureButtons, so the set's number has to tell them apart in
        // the caption.
        add(QString("Set %1").arg(set.number), new PictureButtons(set), size * mScale)->showOnly(lit);
    }

private:
    double mScale;
};

// Sizes are for scale 1: the first block is 60 by 70 here and 180 by 210 on the large sheet.
void addImageGroups(ButtonSheet& sheet) {
    sheet.addBlock<PushButtonGroupS1M1>({60, 70}, {"DUCKING"});
    sheet.addBlock<PushButtonGroupS1M2>({60, 50}, {"SOLO"});
    sheet.addBlock<PushButtonGroupS1M3>({60, 70}, {"ANTI", "MUTE"});
    sheet.addBlock<PushButtonGroupS1M4>({60, 35}, {"MUTE"});
    sheet.addBlock<PushButtonGroupS1M5>({60, 50}, {"AUTO"});
    sheet.addBlock<PushButtonGroupS1M6>({50, 30}, {"Mic35"});
    sheet.addBlock<PushButtonGroupS1M7>({40, 70}, {"SOLO"});
    sheet.addBlock<PushButtonGroupS1M8>({40, 35}, {});
    sheet.addBlock<PushButtonGroupS1M9>({45, 45}, {});
    sheet.addBlock<PushButtonGroupS1M10>({60, 25}, {"EQ"});
    // Without a break all the blocks would stand in a single, very wide row.
    sheet.nextRow();
    sheet.addBlock<PushButtonGroupS1M11>({60, 100}, {"48V", "EQ"});
    sheet.addBlock<PushButtonGroupS1M12>({60, 80}, {"AUTO"});
    sheet.addBlock<PushButtonGroupS1M13>({38, 118}, {"INST", "COMP"});
    sheet.addBlock<PushButtonGroupS1M14>({38, 23}, {});
    sheet.addBlock<PushButtonGroupS1M15>({80, 50}, {"MUTE"});
    sheet.addEffect(PictureSets::effectMute, {60, 35}, "MUTE FX");
    // The braces make a null QString, so no button is named as lit.
    sheet.addEffect(PictureSets::bypass, {60, 35}, {});
    sheet.addEffect(PictureSets::noiseType, {60, 50}, "NC2");
    sheet.addEffect(PictureSets::reverbType, {60, 90}, "HALL");
}

// Blocks of similar height share a row rather than following their numbers, because the tallest
// cell sets the height of its row.
void addClusters(ButtonSheet& sheet) {
    sheet.addBlock<PushButtonS1M1>({50, 120}, {"Mic1", "48V", "Ducking"});
    sheet.addBlock<PushButtonS1M10>({50, 120}, {"MicHP", "AUTO"});
    sheet.addBlock<PushButtonS1M3>({50, 120}, {"AUTO"});
    sheet.addBlock<PushButtonS1M12>({50, 120}, {"48V"});
    sheet.addBlock<PushButtonS1M4>({50, 140}, {"IN12", "NC2"});
    sheet.addBlock<PushButtonS1M5>({50, 140}, {"NC", "HALL"});
    sheet.addBlock<PushButtonS1M8>({100, 140}, {"Mic35", "48V"});
    sheet.nextRow();
    sheet.addBlock<PushButtonS1M2>({90, 36}, {"SOLO"});
    // addBlock returns the concrete class, which is what allows a setter of that class to be
    // chained here.
    sheet.addBlock<PushButtonS1M6>({90, 42}, {"SOLOLeft", "MUTERight"})->setPushButtonWeightWidth(38);
    sheet.addBlock<PushButtonS1M7>({80, 16}, {"MUTE"})->setPushButtonWeightWidth(50);
    sheet.addBlock<PushButtonS1M9>({90, 42}, {"48V"});
    sheet.nextRow();
    sheet.addBlock<PushButtonS1M11>({90, 56}, {"ANTI"});
    sheet.addBlock<PushButtonS1M13>({90, 56}, {"ANTIRight", "SOLOLeft"});
    sheet.addBlock<PushButtonS1M14>({90, 14}, {"MUTELeft"});

    // Placed with add instead of addBlock, so this button measures 80 by 28 on all three sheets
    // and keeps its default font.
    auto* shadowed = sheet.add("S1M15", new PushButtonS1M15, {80, 28});
    shadowed->setText("Apply");
    shadowed->setShadowColor(Theme::accent);
    shadowed->setShadowRadius(16);
    shadowed->setShadowVisible(true);
}

// Each scale gets a sheet of its own, since a sheet cannot rescale what it already holds. The
// sheet and its blocks are destroyed after each picture.
void shootSizes(const Camera& camera, const QString& name, void (*fill)(ButtonSheet&)) {
    // Only the first entry spells out std::pair, and its type then holds for the bare braces after
    // it. The middle scale has no suffix, so "buttons-clusters" ends up as
    // "buttons-clusters-en.png".
    for (const auto& [suffix, scale] : {std::pair{"-small", 0.75}, {"", 1.25}, {"-large", 3.0}}) {
        ButtonSheet sheet(scale);
        fill(sheet);
        camera.shoot(name + suffix, sheet);
    }
}

// The first name is matched against the command line, the second begins the file names. The lambda
// must not capture anything, or it would not convert to the function pointer that Scene stores.
const Scene imageGroups("buttons-image-groups",
                        [](const Camera& camera) { shootSizes(camera, "buttons-image-groups", addImageGroups); });

// Shares the prefix "buttons" with the scene above, so that argument runs both.
const Scene clusters("buttons-clusters",
                     [](const Camera& camera) { shootSizes(camera, "buttons-clusters", addClusters); });

} // namespace
