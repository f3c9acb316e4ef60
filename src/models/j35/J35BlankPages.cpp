/*
 * Puts together two pages of empty widgets from the inside out: each constructor makes the inner
 * groups first, nests them in columns and splitters, and ends by handing the whole to setContent
 * with a head bar.
 */
#include "J35BlankPages.h"

#include "FieldEffectS1M1.h"
#include "FieldHeadS1M1.h"
#include "FieldInputS1M1.h"
#include "FieldLoopbackS1M1.h"
#include "FieldMixerS1M1.h"
#include "FieldOriginS1M2.h"
#include "FieldOutputS1M1.h"
#include "Q91_PrivateWidget2.h"
#include "Q91_PrivateWidget5.h"

#include <QSplitter>

#include <concepts>

namespace {

// For a widget not derived from FieldBase, the call in the branch is not compiled, so such a type
// need not have that method.
template <typename Widget>
QWidget* blank(Page& page, const char* name) {
    auto* widget = new Widget(&page);
    // The page's own name comes first, so that the "FieldHead" of one page can be told from that
    // of the other.
    widget->setObjectName(page.objectName() + name);
    // Behind an empty row, the background would be a mere sliver.
    if constexpr (std::derived_from<Widget, FieldBase>)
        widget->setWidgetAreaVisible(false);
    return widget;
}

} // namespace

J35GamePage::J35GamePage() : Page("Game") {
    // C++ leaves open which argument is created first, so the widgets of one call must not depend
    // on each other.
    QWidget* effectAndOutput = splitter("SplitterE_O", blank<FieldEffectS1M1>(*this, "FieldEffect"),
                                        blank<FieldOriginS1M2>(*this, "FieldOutput"));
    QWidget* lower = besideMenu("FrameEO", effectAndOutput, blank<Q91_PrivateWidget2>(*this, "WidgetConfigMenu"));
    setContent(blank<FieldHeadS1M1>(*this, "FieldHead"),
               column("FrameBody", blank<FieldOriginS1M2>(*this, "FieldInput"), lower, {}));
}

J35HiFiPage::J35HiFiPage() : Page("HiFi") {
    QWidget* left = column("FrameIL", blank<FieldInputS1M1>(*this, "FieldInput"),
                           blank<FieldLoopbackS1M1>(*this, "FieldLoopback"), Qt::LeftEdge);
    QWidget* lower = besideMenu("FrameO", blank<FieldOutputS1M1>(*this, "FieldOutput"),
                                blank<Q91_PrivateWidget5>(*this, "WidgetConfigMenu"));
    QWidget* right = column("FrameMO", blank<FieldMixerS1M1>(*this, "FieldMixer"), lower, Qt::RightEdge);
    setContent(blank<FieldHeadS1M1>(*this, "FieldHead"), splitter("SplitterIL_MO", left, right));
}
