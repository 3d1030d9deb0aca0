// Writes the window icon's images as a C++ header of premultiplied ARGB pixels, so that the
// program shows its icon without reading or decoding an image file.
//
//   icon_pixels OUT.h SIZE=IMAGE.png ...
#include <QFile>
#include <QImage>

#include <cstdio>
#include <string>

// Turns each SIZE=IMAGE.png argument into one constexpr pixel array and one row of a closing
// table. Arrays and table grow in two separate strings and are joined after the loop, since the
// table's rows refer to the arrays and must follow them. OUT.h is opened only after every image
// has passed, so a rejected image leaves an earlier header as it was.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels OUT.h SIZE=IMAGE.png ...\n");
        return 2;
    }
    std::string out = "// The window icon, pixel by pixel: written by icon_pixels from the rendered icon\n"
                      "// files at build time.\n"
                      "#pragma once\n\n"
                      "#include <cstdint>\n\n"
                      "namespace app_icon_pixels {\n\n";
    std::string table = "struct Image {\n    int size;\n    const std::uint32_t* pixels;\n};\n\n"
                        "inline constexpr Image kImages[] = {\n";
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        // For 16=a.png this gives size 16 and file a.png; without an equals sign the size is 0,
        // which the check below rejects.
        const int size = equals == std::string::npos ? 0 : std::stoi(argument.substr(0, equals));
        const QString file = QString::fromStdString(argument.substr(equals + 1));
        const QImage image = QImage(file, "PNG").convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        // An image that failed to load is null and measures 0 by 0, so it would match a size of 0
        // if that were not refused first.
        if (size <= 0 || image.width() != size || image.height() != size) {
            std::fprintf(stderr, "icon_pixels: %s is not a %d by %d PNG image\n", argv[i], size,
                         size);
            return 1;
        }
        // The size names the array, so each size can be given only once.
        const std::string name = "kSize" + std::to_string(size);
        out += "inline constexpr std::uint32_t " + name + "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) {
                char pixel[24];
                // Eight pixels go on a line: x = 0, 8, 16 start a new one.
                std::snprintf(pixel, sizeof pixel, "%s0x%08x,", x % 8 ? " " : "\n    ",
                              static_cast<unsigned>(row[x]));
                out += pixel;
            }
        }
        out += "\n};\n\n";
        table += "    {" + std::to_string(size) + ", " + name + "},\n";
    }
    out += table + "};\n\n} // namespace app_icon_pixels\n";

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(out.data(), static_cast<qint64>(out.size()))
               != static_cast<qint64>(out.size())) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
