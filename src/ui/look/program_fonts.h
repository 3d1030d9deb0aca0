// The fonts the program draws with, and no more until a text needs more.
//
// Before the first text is drawn Qt lists every font that fontconfig offers, the whole
// machine's, and registers each: on a desktop with a few thousand fonts installed (CJK and
// other scripts) that is a third of the start-up and a quarter of the memory, for fonts the
// program's own texts never use.  So the program hands Qt the player's own fontconfig
// configuration (the same files, aliases and rules, read as fontconfig reads them) with its
// fonts cut down to the faces the program draws with: every weight and slope of the families
// it names that the machine has (with none of a face's, the family fontconfig substitutes).
// Every control resolves to the face it resolves to among all the machine's fonts, and is
// drawn with the same rules.
//
// A text with a character its face lacks, such as a name in another script, gets the font
// Qt would have drawn that character with among all the machine's fonts, found by fontconfig
// and given to Qt as an application font, before the text is first laid out: as a label is
// painted, as the character is typed, pasted or dropped into a line edit.  Names are the only
// such texts; everything the program writes itself is drawn with the faces above.
#pragma once

#include <QStringList>

#include <thread>
#include <vector>

// Cuts the fonts that Qt will see down to those the program's faces need (each face a list
// of families, as a QFont asks for them), on a thread of its own: join it before the
// first text asks for a font.  Fontconfig's reading of the configuration is most of what it
// does, which Qt would otherwise do as the first text is drawn.  With no configuration to be
// read, or none of the faces' fonts found, Qt is left to see all.
std::thread chooseProgramFonts(const std::vector<QStringList>& faces);

// Whether the fonts Qt sees were cut down (false before the thread has ended).
bool programFontsChosen();

// From now on, a label or a line edit about to show characters its face lacks gets the fonts
// for them first (after chooseProgramFonts; with all the fonts in Qt's hands, nothing to do).
void findFontsForShownText();
