#pragma once

#include <QProxyStyle>

/// The style of the output-type menu. It changes nothing: the menu's look comes from its style sheet.
///
/// A proxy owns its base, so this one is given none and makes its own.
class MacMenuStyle : public QProxyStyle {
public:
    explicit MacMenuStyle(QObject* owner) { setParent(owner); }
};
