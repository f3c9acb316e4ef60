#pragma once

#include "Page.h"

// Two pages that have their head bar, fields and menu in place and nothing in them. They are bound to no workspace
// and joined to no device.

/// No answer of the device leads here.
class J35GamePage : public Page {
public:
    J35GamePage();
};

class J35HiFiPage : public Page {
public:
    J35HiFiPage();
};
