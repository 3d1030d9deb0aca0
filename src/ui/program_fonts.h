// The fonts the program draws with, and no more until a text needs more.
//
// Before the first text is drawn Qt lists every font that fontconfig offers, the whole
// machine's, and registers each: on a desktop with a few thousand fonts installed (CJK and
// other scripts) that is a third of the start-up and a quarter of the memory, for fonts the
// program's own texts never use.  So the program hands Qt the player's own fontconfig
// configuration (the same files, aliases and rules, read as fontconfig reads them) with its
// fonts cut down to the faces the program draws with: the families it names, as Qt picks
// among them, and the one face of Qt's default font.  Every control resolves to the
// face it resolves to among all the machine's fonts, and is drawn with the same rules.
//
// A text with a character none of those fonts has, such as a name in another script, gets
// its font when it is first shown: fontconfig picks one among all the machine's fonts, as
// it would for that character in that control's face, and Qt takes it as an application
// font.  Names are the only such texts; everything the program writes itself is drawn
// with the faces above.
#pragma once

#include <QStringList>

#include <thread>
#include <vector>

// Cuts the fonts that Qt will see down to those the program's faces need (each face a list
// of families, the first the machine has taken), on a thread of its own: join it before the
// first text asks for a font.  Fontconfig's reading of the configuration is most of what it
// does, which Qt would otherwise do as the first text is drawn.  With no configuration to be
// read, or none of the faces' fonts found, Qt is left to see all.
std::thread chooseProgramFonts(const std::vector<QStringList>& faces);

// Whether the fonts Qt sees were cut down (false before the thread has ended).
bool programFontsChosen();

// From now on, a label or a line edit about to be painted with characters none of Qt's fonts
// has gets a font for them first.
void findFontsForShownText();
