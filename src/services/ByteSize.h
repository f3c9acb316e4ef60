#pragma once

#include <QString>

/// A number of bytes for the progress page: "0B", "512B", "1.5KB", "12.0MB".
QString byteSizeText(qint64 bytes);
