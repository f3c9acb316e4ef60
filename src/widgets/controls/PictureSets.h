#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

#include <numeric>
#include <optional>

/// A block of buttons whose look is a picture: where the buttons stand, and which picture shows which of them lit.
/// The widgets place their buttons from these tables and tools/artwork paints the pictures from them, so this
/// header knows no widgets.
struct PictureSet {
    enum class Look {
        Box, ///< A caption on a rounded box that takes the button's colour while lit.
        Row, ///< A caption beside a bar that turns green while lit.
    };

    /// For sets with one picture a button: that of the first button, and how far behind it the lit ones follow.
    struct Series {
        int first;
        int litOffset;
    };

    /// A picture has this many pixels to each unit of the stretches.
    static constexpr int pixelsPerUnit = 6;

    int number = 0;
    /// In reading order. Button i is bit i of a mask.
    QStringList buttons;
    /// Stretches that alternate between gap and button, beginning and ending with a margin.
    QList<int> columns;
    QList<int> rows;
    QList<int> pictureByMask;
    /// The pictures in which one button alone is lit, for masks beyond pictureByMask.
    QList<int> pictureByChoice;
    std::optional<Series> series;
    Look look = Look::Box;

    /// The picture that shows a button while those of the mask are lit; empty if there is none.
    QString picture(int button, unsigned mask) const {
        if (series)
            return path(series->first + button + ((mask >> button & 1U) != 0 ? series->litOffset : 0));
        if (mask < pictureByMask.size())
            return path(pictureByMask[mask]);
        for (int choice = 0; choice < pictureByChoice.size(); ++choice) {
            if (mask == 1U << choice)
                return path(pictureByChoice[choice]);
        }
        return {};
    }

    QSize pictureSize() const { return (series ? cell(0).size() : units()) * pixelsPerUnit; }

    /// The part of its picture that a button covers.
    QRect pictureRect(int button) const {
        return series ? QRect({0, 0}, pictureSize()) : buttonRect(button, pictureSize());
    }

    /// Where a button stands in a block of the given size. Rounding leaves all buttons the same size.
    QRect buttonRect(int button, QSize block) const {
        const QRect place = cell(button);
        const double xScale = double(block.width()) / units().width();
        const double yScale = double(block.height()) / units().height();
        const QSize size = QSize(qRound(place.width() * xScale), qRound(place.height() * yScale)).expandedTo({1, 1});
        return {QPoint(qMin(qRound(place.x() * xScale), block.width() - size.width()),
                       qMin(qRound(place.y() * yScale), block.height() - size.height())),
                size};
    }

private:
    static int sum(const QList<int>& stretches, qsizetype count) {
        return std::accumulate(stretches.begin(), stretches.begin() + count, 0);
    }

    QSize units() const { return {sum(columns, columns.size()), sum(rows, rows.size())}; }

    QRect cell(int button) const {
        const qsizetype perRow = columns.size() / 2;
        const qsizetype column = 2 * (button % perRow) + 1;
        const qsizetype row = 2 * (button / perRow) + 1;
        return {sum(columns, column), sum(rows, row), columns[column], rows[row]};
    }

    QString path(int picture) const {
        return QStringLiteral(":/Image/PushButtonGroup/PBG%1_%2.png").arg(number).arg(picture);
    }
};

namespace PictureSets {

inline const QList<int> wide{11, 38, 11};
inline const QList<int> narrow{7, 26, 7};
inline const QList<int> oneRow{11, 14, 10};
inline const QList<int> twoRows{8, 14, 6, 14, 8};
inline const QList<int> threeRows{8, 14, 6, 14, 6, 14, 8};

// The channel strips.

inline const PictureSet mute{
    .number = 1, .buttons = {"MUTE"}, .columns = wide, .rows = oneRow, .pictureByMask = {0, 1}};

inline const PictureSet narrowMute{
    .number = 11, .buttons = {"MUTE"}, .columns = narrow, .rows = oneRow, .pictureByMask = {0, 1}};

inline const PictureSet soloMute{
    .number = 4, .buttons = {"SOLO", "MUTE"}, .columns = wide, .rows = twoRows, .pictureByMask = {0, 2, 3, 1}};

inline const PictureSet antiSoloMute{.number = 9,
                                     .buttons = {"ANTI", "SOLO", "MUTE"},
                                     .columns = wide,
                                     .rows = threeRows,
                                     .pictureByMask = {0, 1, 2, 4, 3, 6, 7, 5}};

inline const PictureSet narrowAntiSoloMute{.number = 10,
                                           .buttons = {"ANTI", "SOLO", "MUTE"},
                                           .columns = narrow,
                                           .rows = threeRows,
                                           .pictureByMask = {0, 1, 2, 4, 3, 6, 7, 5}};

inline const PictureSet equalizer{
    .number = 14, .buttons = {"EQ"}, .columns = wide, .rows = {6, 14, 5}, .pictureByMask = {0, 1}};

inline const PictureSet phantomAuto{
    .number = 12, .buttons = {"48V", "AUTO"}, .columns = wide, .rows = twoRows, .pictureByMask = {0, 2, 1, 3}};

inline const PictureSet phantomAutoDucking{.number = 7,
                                           .buttons = {"48V", "AUTO", "DUCKING"},
                                           .columns = wide,
                                           .rows = threeRows,
                                           .pictureByMask = {0, 1, 2, 4, 3, 7, 5, 6}};

inline const PictureSet phantomAutoEq{.number = 16,
                                      .buttons = {"48V", "AUTO", "EQ"},
                                      .columns = wide,
                                      .rows = {13, 14, 6, 14, 6, 14, 13},
                                      .pictureByMask = {0, 1, 5, 2, 7, 4, 6, 3}};

inline const PictureSet phantomAutoEqDucking{.number = 15,
                                             .buttons = {"48V", "AUTO", "EQ", "DUCKING"},
                                             .columns = wide,
                                             .rows = {13, 14, 6, 14, 6, 14, 6, 14, 13},
                                             .pictureByMask = {0, 1, 9, 2, 13, 8, 10, 3, 15, 6, 12, 5, 14, 7, 11, 4}};

inline const PictureSet microphone{.number = 13,
                                   .buttons = {"Mic1", "Mic35", "MicHP"},
                                   .columns = {0, 60, 0},
                                   .rows = {0, 14, 14, 14, 14, 14, 0},
                                   .pictureByChoice = {1, 2, 3},
                                   .look = PictureSet::Look::Row};

// The input strips of the J35, where every button has pictures of its own.

inline const PictureSet inputProcessing{.number = 17,
                                        .buttons = {"INST", "48V", "NC", "EQ", "COMP", "EXP", "DUCKING"},
                                        .columns = {0, 38, 0},
                                        .rows = {0, 14, 3, 14, 3, 14, 3, 14, 3, 14, 3, 14, 3, 14, 0},
                                        .series = PictureSet::Series{.first = 0, .litOffset = 11}};

inline const PictureSet antiAutoSoloMute{.number = 17,
                                         .buttons = {"ANTI", "AUTO", "SOLO", "MUTE"},
                                         .columns = {0, 38, 4, 38, 0},
                                         .rows = twoRows,
                                         .series = PictureSet::Series{.first = 7, .litOffset = 11}};

inline const PictureSet connector{.number = 18,
                                  .buttons = {"XLR", "MicHP"},
                                  .columns = {0, 77, 0},
                                  .rows = {0, 20, 6, 20, 0},
                                  .series = PictureSet::Series{.first = 0, .litOffset = 2},
                                  .look = PictureSet::Look::Row};

// The effect strips.

inline const PictureSet effectMute{
    .number = 2, .buttons = {"MUTE FX"}, .columns = wide, .rows = oneRow, .pictureByMask = {0, 1}};

inline const PictureSet bypass{
    .number = 3, .buttons = {"Bypass"}, .columns = wide, .rows = oneRow, .pictureByMask = {0, 1}};

inline const PictureSet noiseType{
    .number = 5, .buttons = {"NC1", "NC2"}, .columns = wide, .rows = twoRows, .pictureByMask = {0, 2, 3}};

inline const PictureSet reverbType{.number = 8,
                                   .buttons = {"STUDIO", "LIVE", "HALL", "Bypass"},
                                   .columns = wide,
                                   .rows = {8, 14, 6, 14, 6, 14, 6, 14, 8},
                                   .pictureByChoice = {1, 5, 8, 10}};

inline const QList<const PictureSet*> all{
    &mute,       &narrowMute,      &soloMute,           &antiSoloMute,  &narrowAntiSoloMute,
    &equalizer,  &phantomAuto,     &phantomAutoDucking, &phantomAutoEq, &phantomAutoEqDucking,
    &microphone, &inputProcessing, &antiAutoSoloMute,   &connector,     &effectMute,
    &bypass,     &noiseType,       &reverbType};

} // namespace PictureSets
