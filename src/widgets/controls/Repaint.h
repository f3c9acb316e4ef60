#pragma once

/// Stores something that a widget shows, and has the widget repainted if that changes it.
template <typename Widget, typename Value>
Widget& storeAndRepaint(Widget& widget, Value& field, const Value& value) {
    if (field != value) {
        field = value;
        widget.update();
    }
    return widget;
}
