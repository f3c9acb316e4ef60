#pragma once

#include "EqWidgetItemData.h"
#include "EqualizerTool.h"
#include "MessageBoxContent.h"

/// Tells, after an import, what became of a file that was not taken whole: why it changed nothing, or how many of its
/// lines could not be used, which bands the equaliser lacks and which of its values were held to their dials.
/// Answers "Ok". It grows to show every line whole.
class EqualizerFileNotice : public MessageBoxContent {
    Q_OBJECT
public:
    enum class FileKind { Curve, Filters };

    /// A number of a band that its dial could not show, and the one that the dial holds instead.
    struct HeldValue {
        EqWidgetItemData::Field field; ///< Gain, Frequency or Q
        int band;
        float held;
    };

    /// For a file that changes nothing.
    EqualizerFileNotice(FileKind kind, const EqualizerTool::ImportReport& report, Language language,
                        QWidget* parent = nullptr);
    /// For a file that was imported in part.
    EqualizerFileNotice(const EqualizerTool::ImportReport& report, const QList<HeldValue>& held, Language language,
                        QWidget* parent = nullptr);

    /// What it says below its heading, line by line.
    const QStringList& lines() const { return mLines; }

private:
    void showLines(Language language);

    QStringList mLines;
};
