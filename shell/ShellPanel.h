#pragma once

#include <array>

class ClickablePicture;
class ExplanationLine;
class QFrame;
class QTimer;
class QWidget;

// The main window's shell: the explanation line, the tool strips' grey grounds and the frames the
// mouse moves over them, the help and contact pictures with their hover twins, and the banner
// strip with its timer. Made before the other panels, so that the grounds and frames lie beneath.
struct ShellPanel {
    explicit ShellPanel(QWidget *window);

    QFrame *Shape1;    // beneath the scheme and live-test pictures
    QFrame *Sh_Action; // beneath the list's tool pictures
    QFrame *Shape_Highl;
    QFrame *Shape_Highl2;
    ExplanationLine *Lbl_Explain;
    ClickablePicture *Btn_Help;
    ClickablePicture *Btn_Help2;
    // Stacked: banner 0 on top.
    std::array<ClickablePicture *, 5> AnimatedGIF;
    ClickablePicture *Tovrak;
    ClickablePicture *Tovrak2;
    ClickablePicture *Email_Address;
    ClickablePicture *Email_Address2;
    QTimer *Next_Banner;
};
