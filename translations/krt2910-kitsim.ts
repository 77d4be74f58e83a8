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
        <source>Character Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Memory</source>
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
    <name>kitsim::Main</name>
    <message>
        <source>the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nobody reads it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its reader takes nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulates the KRT2910 evaluation kit on a pseudo-terminal: prints the port&apos;s
path, then answers every frame until interrupted. Frames are counted from 1.

Exit status: 0 when ended by a signal; 2 on a wrong option or value, a picture
that cannot be written, or no pseudo-terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry bytes no faster than a 19200-baud line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of the status register, 0 to 255 (default 0x02).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send no reply to frame N (repeatable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reply to frame N with a wrong check byte (repeatable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the reply to frame N late (repeatable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How late a delayed reply comes, 0 to 60000 (default 200).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the chip&apos;s state as JSON to FILE whenever it changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the chip&apos;s picture in FILE, redrawn on every change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the picture N times its size, 1 to %1 (default 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the picture over a PNG or JPEG picture scaled to the active video area, or over colour bars with &apos;bars&apos;; needs --png.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the status must be a number from 0 to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the delay must be a number of milliseconds from 0 to 60000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a frame number must be a positive number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scale must be a whole number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale needs --png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--background needs --png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the state cannot be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture cannot be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no pseudo-terminal could be opened</source>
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
