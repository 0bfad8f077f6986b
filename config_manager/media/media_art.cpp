// Draws Trimset's pictures: the window's background (800 x 600, laid out
// under the window's controls and the envelope's panel) and the button strips (three 211 x 51
// states stacked without gaps; three 18 x 18 close states 20 pixels apart).
//
//   trimset_media FOLDER
//
// writes them where the program looks for them in an aircraft folder
// (FOLDER/Media/Main_BG.bmp, ...).
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <string_view>

#include "aircraft_files.h"

namespace {

QFont ArtFont(int pixels, bool bold) {
    QFont font;
    font.setFamilies({"Tahoma", "Liberation Sans", "Arial", "DejaVu Sans Condensed"});
    // A size in pixels keeps the lettering in step with the fixed picture sizes, whatever the
    // screen's resolution.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A small high-wing trainer seen from the side, nose to the right.
void DrawAircraft(QPainter& painter, QPointF origin, double scale, QColor colour) {
    painter.save();
    // Moving before scaling keeps the origin in image pixels. With origin (44, 112) and scale 1.25
    // the nose point (112, 26) lands at (184, 144.5). The restore at the end takes back the
    // transform, pen and brush for the caller.
    painter.translate(origin);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    QPainterPath body;
    // The outline runs from the tail over the fin and the cabin roof to the nose, then back along
    // the belly.
    body.moveTo(0, 10);
    body.lineTo(12, 0);
    body.lineTo(20, 0);
    body.lineTo(30, 14);
    body.lineTo(58, 14);
    body.lineTo(62, 9);
    body.lineTo(86, 9);
    body.lineTo(95, 16);
    body.quadTo(110, 18, 112, 26);
    body.lineTo(108, 32);
    body.lineTo(40, 30);
    body.lineTo(8, 20);
    body.closeSubpath();
    painter.drawPath(body);
    painter.drawRect(QRectF(56, 6, 40, 3));  // wing
    painter.setBrush(colour.lighter(160));
    painter.drawRect(QRectF(78, 10.5, 9, 4));  // side window
    painter.setBrush(colour);
    painter.drawPolygon(
        QPolygonF({QPointF(70, 9), QPointF(72, 9), QPointF(66, 24), QPointF(64, 24)}));  // strut
    painter.drawEllipse(QRectF(68, 38, 8, 8));   // main wheel
    painter.drawRect(QRectF(71, 30, 2, 9));      // gear leg
    painter.drawEllipse(QRectF(103, 38, 6, 6));  // nose wheel
    painter.drawRect(QRectF(112, 16, 2, 16));    // propeller
    painter.restore();
}

QImage Background() {
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(24, 42, 74));
    sky.setColorAt(1, QColor(8, 16, 32));
    // A new QImage has uninitialised pixels, so this fill has to cover the whole picture before
    // the rest is drawn.
    painter.fillRect(image.rect(), sky);

    // Title band.
    painter.setPen(QColor(230, 236, 245));
    painter.setFont(ArtFont(26, true));
    painter.drawText(QRect(236, 8, 530, 34), Qt::AlignLeft | Qt::AlignVCenter, "TRIMSET");
    painter.setFont(ArtFont(13, false));
    painter.setPen(QColor(170, 186, 210));
    // Same top and height as the title's rectangle, so both texts are centred on one line. The
    // title starts at 236 and has 136 pixels before this text begins.
    painter.drawText(QRect(372, 8, 390, 34), Qt::AlignLeft | Qt::AlignVCenter,
                     "Configuration Manager for the Q580T Fennick");

    // The light page behind the texts, the load manager and the options.
    painter.setPen(QColor(120, 96, 64));
    painter.setBrush(QColor(244, 238, 222));
    // With antialiasing, the half-pixel coordinates put the one-pixel outline on pixel centres;
    // whole numbers would blur it over two rows or columns.
    painter.drawRoundedRect(QRectF(234.5, 50.5, 530, 500), 10, 10);
    painter.setPen(QColor(200, 188, 160));
    painter.drawLine(246, 196, 752, 196);
    painter.drawLine(466, 206, 466, 540);
    // Boxes behind the three weight values.
    painter.setPen(QColor(190, 176, 146));
    painter.setBrush(QColor(250, 247, 238));
    painter.drawRoundedRect(QRectF(376.5, 440.5, 72, 60), 4, 4);

    // The button column.
    painter.setPen(QColor(60, 80, 120));
    painter.setBrush(QColor(16, 28, 52));
    painter.drawRoundedRect(QRectF(4.5, 200.5, 222, 212), 8, 8);
    // The aircraft between the caption and the buttons; under the buttons
    // the light panel that the window draws the weight-over-CG envelope on.
    DrawAircraft(painter, QPointF(44, 112), 1.25, QColor(70, 96, 140));
    painter.setPen(QColor(110, 130, 170));
    painter.setFont(ArtFont(11, false));
    painter.drawText(QRect(10, 176, 216, 18), Qt::AlignHCenter, "Q580T Fennick - 180 hp");
    painter.drawText(QRect(10, 60, 216, 40), Qt::AlignHCenter | Qt::TextWordWrap,
                     "Weights, flight dynamics, model and virtual cockpit gauges");
    painter.setPen(QColor(120, 96, 64));
    painter.setBrush(QColor(244, 238, 222));
    // Starts at 420.5, eight pixels below the button column, which ends at 200.5 + 212 = 412.5.
    painter.drawRoundedRect(QRectF(8.5, 420.5, 214, 172), 8, 8);

    // Socket of the close button.
    painter.setPen(QColor(60, 80, 120));
    painter.setBrush(QColor(10, 18, 34));
    painter.drawRect(QRectF(773.5, 7.5, 23, 23));
    return image;
}

// The colours of one button state; text_shift moves the label right and down by that many pixels,
// so that it seems to sink when pressed.
struct ButtonLook {
    QColor face_top;
    QColor face_bottom;
    QColor text;
    int text_shift;
};

QImage ButtonStrip(const char* label) {
    // The order here is the order of the bands from top to bottom. The pressed state has its
    // darker colour on top, the reverse of the other two.
    const ButtonLook looks[] = {
        {QColor(70, 98, 150), QColor(30, 48, 86), QColor(235, 240, 250), 0},     // enabled
        {QColor(110, 150, 215), QColor(50, 80, 140), QColor(255, 255, 255), 0},  // highlight
        {QColor(24, 38, 70), QColor(56, 82, 130), QColor(200, 210, 230), 1},     // mouse down
    };
    QImage image(211, 153, QImage::Format_RGB32);
    // The same colour as the button column in Background, so the corners outside the rounded faces
    // blend in without transparency.
    image.fill(QColor(16, 28, 52));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int band = 0; band < 3; ++band) {
        const ButtonLook& look = looks[band];
        // Leaves a 3.5 pixel margin inside the 211 x 51 band: the second face runs from 54.5 to
        // 98.5 within rows 51 to 101.
        const QRectF face(3.5, band * 51 + 3.5, 204, 44);
        QLinearGradient gradient(face.topLeft(), face.bottomLeft());
        gradient.setColorAt(0, look.face_top);
        gradient.setColorAt(1, look.face_bottom);
        painter.setPen(QPen(QColor(150, 170, 210), 1.5));
        painter.setBrush(gradient);
        painter.drawRoundedRect(face, 9, 9);
        painter.setPen(look.text);
        painter.setFont(ArtFont(20, true));
        painter.drawText(face.toRect().translated(look.text_shift, look.text_shift),
                         Qt::AlignCenter, label);
    }
    return image;
}

QImage CloseStrip() {
    const QColor faces[] = {QColor(170, 30, 30), QColor(230, 60, 60), QColor(110, 16, 16)};
    // Three pictures of 18 rows and two gaps of 2 make 58. The fill below matches the close
    // button's socket in Background.
    QImage image(18, 58, QImage::Format_RGB32);
    image.fill(QColor(10, 18, 34));
    QPainter painter(&image);
    for (int band = 0; band < 3; ++band) {
        const int top = band * 20;
        painter.fillRect(QRect(0, top, 18, 18), faces[band]);
        painter.setPen(QColor(250, 220, 220));
        // The outline of a drawn rectangle reaches one pixel beyond its width and height, so 17
        // frames the full 18 pixels.
        painter.drawRect(QRect(0, top, 17, 17));
        painter.setPen(QPen(Qt::white, 2));
        const int shift = band == 2 ? 1 : 0;
        painter.drawLine(5 + shift, top + 5 + shift, 12 + shift, top + 12 + shift);
        painter.drawLine(12 + shift, top + 5 + shift, 5 + shift, top + 12 + shift);
    }
    return image;
}

QString Text(std::string_view text) {
    // The length is passed along because a string_view need not end in a NUL.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool Save(const QImage& image, const QDir& folder, std::string_view in_folder) {
    const QString path = folder.filePath(Text(in_folder));
    // The format is named outright, so it does not depend on the file's suffix.
    if (image.save(path, "BMP")) return true;
    std::fprintf(stderr, "trimset_media: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace trimset::media_path;
    // Qt needs the application object before text can be drawn. It also takes its own options,
    // such as -platform, out of argc, so the count below sees only what remains.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: trimset_media FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath creates missing parent folders as well and succeeds when the folder already exists.
    if (!folder.mkpath(QFileInfo(folder.filePath(Text(kBackground))).path())) {
        std::fprintf(stderr, "trimset_media: cannot make the pictures' folder in %s\n", argv[1]);
        return 1;
    }
    // Reduced to a palette of at most 256 colours, which takes one byte a pixel instead of the
    // four of RGB32.
    bool saved = Save(Background().convertToFormat(QImage::Format_Indexed8), folder, kBackground);
    // Save stands before && so that it still runs after an earlier failure: one unwritable picture
    // does not stop the others, but the exit code becomes 1.
    saved = Save(ButtonStrip("RESET"), folder, kResetButton) && saved;
    saved = Save(ButtonStrip("SAVE"), folder, kSaveButton) && saved;
    saved = Save(ButtonStrip("EXIT"), folder, kExitButton) && saved;
    saved = Save(CloseStrip(), folder, kCloseButton) && saved;
    return saved ? 0 : 1;
}
