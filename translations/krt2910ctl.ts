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
    <name>ctl::Help</name>
    <message>
        <source>%1 Required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kit&apos;s port: a name under /dev (ttyUSB0) or a path; without it every serial port is tried, then those of KRT2910_PORTS (colon-separated).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After an error, print the kit program&apos;s whole message with its check-list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talks to the KRT2910 evaluation kit over its serial link, and draws and makes
the chip&apos;s screens and fonts.

Commands:
%1
&apos;krt2910ctl COMMAND --help&apos; tells the command&apos;s arguments and options.
Options may come before or after the command; -- ends them.

Exit status:
  0  success
  1  the kit did not answer, or refused what it was sent
  2  usage error
  3  the port or a file could not be opened, read or written
  128 + N  ended by signal N: SIGINT 130, SIGTERM 143, SIGHUP 129; upload-font
     first finishes the glyph in flight and gives VM0 its value back, unless a
     second signal comes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command to run, from the list above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command&apos;s arguments and options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register&apos;s address, 0 to 255: decimal, or hexadecimal after 0x, $ or x.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the port where a kit answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the value read at ADDR (0xHH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write VALUE to the register at ADDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value to write, 0 to 255: decimal, or hexadecimal after 0x, $ or x.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load a screen into the chip&apos;s display memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen to load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load a font, or some of its glyphs, into the chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OSD is off while the glyphs go up; VM0 then gets its value back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font to load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send only the glyphs of LIST: codes and ranges LOW-HIGH separated by commas (0x41-0x5A,0x30).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draw the screen as the chip would show it, into a PNG file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chip&apos;s power-on registers are used, with the OSD on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen to draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font to draw with; by default the one the screen names, looked up beside the screen first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge every pixel to N x N, N from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw over PIC, a PNG or JPEG picture scaled to the active video area, or over colour bars when PIC is bars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draw the font as a sheet of 16 x 16 glyphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A font sheet has 16 x 16 cells of 12 x 18 pixels, the glyph of code row * 16 + column in each, transparent, white or black.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font to draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read a font sheet of any of the eight scales into a font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font sheet to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draw a font from a TrueType or OpenType font over a base font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the codes 0x20-0x7E and 0xA0-0xFF, white with a black outline, and takes the others from the base font; glyphs too wide for the cell are narrowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The TrueType or OpenType font to draw from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font of the other codes (default: defaultCM.kcm, as KRT2910 finds it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height of the capitals in pixels, %1 to %2 (default: as large as fits the cell).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make a screen from lines of text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each line of the text (UTF-8 or Latin-1) becomes a row, and each character the cell of its Latin-1 code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make an NTSC screen instead of a PAL one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font the screen names (default: defaultCM.kcm).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ctl::Report</name>
    <message>
        <source>the kit did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none found; name one with --port or in KRT2910_PORTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the kit did not answer on any of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none could be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reading from Register %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Writing to Register %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be written (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a code from 0 to 255 or a range LOW-HIGH of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; runs downwards; write it LOW-HIGH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::Files</name>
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
    <name>ui::ProgramCommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown option</source>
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
