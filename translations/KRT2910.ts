<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::AccessCode</name>
    <message>
        <source>The access code cannot be read from %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access code kept in %1 cannot be used: its %2 is damaged. No code opens the test menus until the code is set again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code could not be derived</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::AccessCodeTool</name>
    <message>
        <source>New access code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access code must not be longer than %1 bytes; it is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access code must be text in UTF-8; it is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access code must not hold control characters (a NUL, a tab, ...); it is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access code must not be empty; it is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same again: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two entries differ; the access code is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the access code of KRT2910&apos;s test menus, asked for on a terminal or
read from standard input, in
  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1; the access code is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access code changed in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::Builder</name>
    <message>
        <source>Error initializing %1 Builder.
Make certain %2 and %3 appear in the same directory as the executable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::CharacterBuilderTab</name>
    <message>
        <source>Torva KRT2910 Character Memory File (*.kcm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Sheet (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrueType and OpenType Fonts (*.ttf *.otf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will erase the current character.
Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Character:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fonts have not been saved
Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Edit Character: %1%2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Font Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import TrueType Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Font Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Memory File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Character List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on font character to edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Edit Character: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on pixel to change color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Legend </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character has not been saved
Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No character is selected.
Click on a character in the Character List first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will clear the entire Character Memory Builder.
Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cap height in pixels, %1 to %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As large as fits the cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Can&apos;t save to font sheet file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::ChipPreviewWindow</name>
    <message>
        <source>Chip Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::Controls</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immediately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at VSYNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::ControlsTab</name>
    <message>
        <source>Torva KRT2910 Display Memory File (*.kdm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torva KRT2910 Character Memory File (*.kcm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Sending to the kit as you edit has stopped: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading from Video 0 Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading from Video 1 Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading from Horizontal Offset Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading from Vertical Offset Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading from Row Color Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading from Pixel DAC Response Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Writing to Video 0 Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Writing to Video 1 Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Writing to Horizontal Offset Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Writing to Vertical Offset Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Writing to Row Color Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Writing to Pixel DAC Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Horizontal Offset has been reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Horizontal Offset has been reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Vertical Offset has been reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Vertical Offset has been reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading Display Memory Mode Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Writing to Display Memory Mode Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading from Status Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Global Video Options </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Standard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Select Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display New OSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Mode: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Mode Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blink Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blink Duty Cycle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable OSD Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Buffer Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Display Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Row Brightness </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> OSD Position Offset </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> OSD Sharpness </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise and Fall Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mux Switch Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> KRT2910 Status </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NV Memory Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss of Sync:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Upload Display Memory to the KRT2910 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Upload Character Memory to the KRT2910 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Poll Status Register</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::Display</name>
    <message>
        <source>character U+%1 is not in Latin-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::DisplayBuilderTab</name>
    <message>
        <source>Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Can&apos;t paste the text: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torva KRT2910 Display Memory File (*.kdm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torva KRT2910 Character Memory File (*.kcm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Display Memory data has not been saved
Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will change all the character Background attributes.
Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will change all the character Blink attributes.
Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will change all the character Invert attributes.
Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Memory File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zoom In </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Display Address </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Display Attributes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blink:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Use Fonts from the following Character Memory file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single click to zoom in - Double click to change character
Type to write characters; Shift+arrows or a drag select cells;
Ctrl+C, Ctrl+X, Ctrl+V copy, cut and paste them; Delete clears them;
Ctrl+B and Ctrl+I switch Blink and Invert; F2 picks a character;
Ctrl+plus, Ctrl+minus or Ctrl+wheel zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Display Memory: %1 -&gt; (Double-Click to change character) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display %1 Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display %1 Attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change a character, double-click in the Display Memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening Character Memory file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No fonts file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will clear the entire Display Memory Builder.
Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::FileDialog</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::Files</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than a settings file can be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Format problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - %1 in %2 file.
Make certain &quot;%3&quot; is a %2 file for the KRT2910.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
%1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Can&apos;t open font data file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Can&apos;t save to font data file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Can&apos;t save to Display Memory data file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Can&apos;t open Display Memory file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Can&apos;t open Display memory file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Memory file at %1 could not be found.
%2 will be used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Can&apos;t open Character Memory file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error initializing Display Memory Builder.
Make certain %1 and %2 appear in the same directory as the EV Kit executable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Can&apos;t open background picture: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Can&apos;t import font sheet: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Can&apos;t import TrueType font: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format problem in %1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a TrueType or OpenType font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a PNG or JPEG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is larger than %1 x %1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, more than a font sheet takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, more than a font file takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is %1 pixels; a font sheet is %2 pixels, or %3N x %4N with every pixel enlarged N x N (N = 2 to %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture cannot be read: the PNG file is cut short or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture cannot be read: the JPEG data is cut short or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an NTSC screen has %1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a PAL screen has %1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not UTF-8, though the text begins with a UTF-8 byte order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>character %1 (U+%2) is not in Latin-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Format problem in %1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PNG picture&apos;s header is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be written (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::Fonts</name>
    <message>
        <source>The font has no glyph that fits a cell for %1; those codes keep the glyphs they had.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::LegendBox</name>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::Link</name>
    <message>
        <source>Torva KRT2910 Evaluation Kit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - NOT CONNECTED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::LiveScreenSender</name>
    <message>
        <source>the screen could not be written to the port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the kit did not acknowledge the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the kit did not acknowledge a display memory register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port hung up: the kit is no longer connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::Preview</name>
    <message>
        <source>The settings of the Controls tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No kit has been read: the screen in its own standard with the OSD on, the other settings as the chip has them at power-on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OSD is off (Enable OSD Display is not checked): the picture is the video alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 rows of the screen over the video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; rows %1 to %2 are not shown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::RegisterAccess</name>
    <message>
        <source>unknown register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Write Reg %2 %3 &lt;-- %4 %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Read Reg %2 %3 --&gt; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Read Reg %2 %3 --&gt; FAILED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::RegisterAccessTab</name>
    <message>
        <source>Diagnostic: Arbitrary Register Access (not yet implemented)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbitrary Register Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wr 8, Wr 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data to write:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wr 8, Rd 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data received:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::Shell</name>
    <message>
        <source>The program of the Torva KRT2910 evaluation kit: connects to the kit on a serial
port, shows and changes the chip&apos;s registers, and edits the chip&apos;s fonts (.kcm)
and screens (.kdm). A font named on the command line opens in the Character
Memory File Builder, a screen in the Display Memory File Builder.
Qt&apos;s own options, such as -platform NAME and -style NAME, are taken as well.

Serial ports: the machine&apos;s, then those in KRT2910_PORTS (colon-separated).
Default files: %1 and %2, from the working folder, else
from the program&apos;s folder, else from
  %3
Settings (%4 moves their folder):
  %5

Exit status: 0 when closed, 2 on a usage error or without a display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A font (.kcm) or a screen (.kdm) to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one file at most: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: neither a font (.kcm) nor a screen (.kdm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KRT2910 Evaluation Kit
Version %1
%2
%3

Compiled %4 %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please visit the Torva web page at %1
for the most recent revision of the evaluation kit datasheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Character Memory Builder data has not been saved
Exit Anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Display Memory Builder data have not been saved
Exit Anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::TForm1</name>
    <message>
        <source>    Controls    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Memory File Builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Memory File Builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Display Memory from File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Display Memory to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Display Memory to File &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Character Memory from File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Character &amp;Memory to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Character Memory &amp;to File As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoTesting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chip Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display_Memory_Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;NTSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set BG to &amp;Transparent for All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set BG to &amp;Gray Level for All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear Blink for All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Blink for All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;Invert for All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set In&amp;vert for All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;Display Memory Builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to &amp;Kit as You Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Character_Memory_Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All &amp;White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All Bl&amp;ack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All T&amp;ransparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inverse Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear Character Memory Builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Font &amp;Sheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import &amp;TrueType Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Font Sheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upload Selected Characters to the Kit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recent files cannot be kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::TTestRegsForm</name>
    <message>
        <source>KRT2910 Test Registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number format incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Writing to Test Register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading from Test Register.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::TcmbFontForm</name>
    <message>
        <source> Character List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on font character to edit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::TestMenus</name>
    <message>
        <source>Incorrect Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KRT2910 Automated Testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Correct but Automated Testing is not implemented in this version of the software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View KRT2910 Test Registers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::TfmInitSerial</name>
    <message>
        <source> Select Torva KRT2910 Evaluation Kit Software Mode </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to EVKit on port: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not connect to EVKit (Standalone Mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autodetect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::TfrmTimedDialog</name>
    <message>
        <source>Saving...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>krt::Link</name>
    <message>
        <source>

Make certain:
     1. The EVKit is connected to Serial Port
     2. The EVkit is powered (LED should be on)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial ports found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Torva KRT2910EVKit could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     3. Another application is not using the serial port
     4. The EVKit is not running in Demo Mode.


NOTE: If you are using a USB to Serial Adapter, you may need to enter the serial port (see /dev/serial/by-id and dmesg) manually by typing it in the combo box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Torva KRT2910EVKit could not be found on port %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     3. Another application is not using the serial port
     4. The EVKit is not running in Demo Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open port %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Make certain:
     1. Another application is not using the serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     3. The EVKit is not running in Demo Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Polling of status register has been canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>process %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port is in use by another program: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: the port belongs to the root group; ask the administrator for access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: add yourself to the %1 group (sudo usermod -aG %1 $USER), then log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such device: see /dev/serial/by-id and dmesg for the names of the ports present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a terminal: this is not a serial port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No port is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Writing to Display Memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Writing to Character Memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kit did not acknowledge VM0 given back: the OSD may be off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending the display memory block failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kit did not acknowledge the display memory block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kit did not acknowledge the write of %1 for cell %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kit did not acknowledge the write of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kit did not answer the read of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped before glyph %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped after glyph %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending glyph %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kit did not acknowledge glyph %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>krt::Registers</name>
    <message>
        <source>Video Mode 0: 0 PAL /AutoSync syncInt enOSD updateVsync Reset enVideo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Mode 1: bgndMode bgndLevel[3] blinkRate[2] blinkDuty[2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Offset: 0x00 = max left, 0x20 = center, 0x3F = max right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Offset: 0x00 = max up, 0x10 = center, 0x1F = max down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display (Character) Memory Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display (Character) Memory AddrH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display (Character) Memory AddrL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display (Character) Memory Code In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font (Shape) Memory Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font (Shape) Memory AddrH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font (Shape) Memory AddrL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font (Shape) Memory Code In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel DAC: x x dacTime[3] pixelTime[3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: x resetting NVbusy x x LOS PAL NTSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display (Character) Memory Code Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font (Shape) Memory Code Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: x x x x blackLevel[2] whiteLevel[2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Mode 0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Mode 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Mode 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Mode 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Status 0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Status 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Status 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Trim 0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Trim 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Trim 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Trim 3:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>picture::Files</name>
    <message>
        <source>The picture cannot be made into a PNG file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::ConsoleDialogs</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file to open:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file to save:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::ProgramCommandLine</name>
    <message>
        <source>%1: unknown option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: needs a value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
