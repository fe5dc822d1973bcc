#pragma once

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace exporting {

// The Save tab's controls (owned by the window).
struct GifControls {
    QRadioButton* radioGIFOriginalDimension = nullptr;
    QRadioButton* radioGIFCustomDimension = nullptr;
    QRadioButton* radioGIFOriginalFPS = nullptr;
    QRadioButton* radioGIFCustomFPS = nullptr;
    QLineEdit* textGIFWidth = nullptr;
    QLineEdit* textGIFHeigth = nullptr;
    QCheckBox* checkGIFKeepAspectRatio = nullptr;
    QComboBox* comboGIFFPS = nullptr;
    QPushButton* btnGIFExport = nullptr;
    QAction* menuitemActionGIFExport = nullptr;
    QLineEdit* txtWebPLoops = nullptr;
    QPushButton* btnWebPExport = nullptr;
    QLabel* labelGIFRateNote = nullptr;
    QAction* menuitemActionWebPExport = nullptr;
    QComboBox* comboGIFEncoder = nullptr;
    QCheckBox* checkGIFDither = nullptr;
    QWidget* webpOptions = nullptr;  // the WebP's encoder options
};

}  // namespace exporting
