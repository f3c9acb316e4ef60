#pragma once

#include "EqualizerS1M1.h"
#include "GlobalFont.h"

#include <QTemporaryFile>

/// Realistic settings for the pictures and the measurements of the equaliser windows.
namespace SampleEqualizer {

/// One band for each text, which holds its type, gain, frequency and q. All are switched on.
inline void setBands(EqualizerWindow& window, const QStringList& bands) {
    window.setFont(GlobalFont::font());
    window.setEqualizerBands(int(bands.size()));
    for (int band = 0; band < bands.size(); ++band) {
        QStringList values = bands[band].split(' ') << "1";
        for (const char* key : {"Type", "Gain", "Freq", "Q", "Switch"})
            window.setEqualizerData(QString::number(band + 1), key, values.takeFirst());
    }
    window.setStateSwitch(true, false);
}

/// Ten bands that bring a headphone's response close to a target, with every curve shown.
inline void correctHeadphones(EqualizerS1M1& window) {
    setBands(window, {"2 0 24 0.707", "3 5.5 105 0.707", "0 -3 220 1.2", "0 1.5 600 1", "0 -2.5 1300 2", "0 4 2400 1.6",
                      "0 -4.5 3600 3", "0 3 5200 2.5", "0 -6 8200 4", "4 2 12000 0.707"});
    const auto import = [&window](void (EqualizerWindow::*setFile)(const QString&), const QByteArray& points) {
        QTemporaryFile file;
        file.open();
        file.write("fre(Hz),raw(dB)\n" + QByteArray(points).replace(' ', '\n'));
        file.close();
        (window.*setFile)(file.fileName());
    };
    import(&EqualizerWindow::setTargetFile,
           "20,4 60,3.6 120,1.8 250,0 500,0 1000,0.5 2000,5 3000,9 4500,7 7000,3 11000,-1 16000,-6 22000,-12");
    import(&EqualizerWindow::setSourceFile, "20,-5 60,-1.5 120,1 250,2.5 500,-0.5 1000,1 1500,3.5 2400,3 3500,11 "
                                            "5000,4 6500,4 8200,8 11000,-2 16000,-8 22000,-14");
    window.setGainInputLeft(-4);
    window.setGainOutputLeft(-18);
}

} // namespace SampleEqualizer
