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
        <source>Video Format problem in %1 file</source>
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
        <source>the file is larger than %1 MiB, more than %2 takes</source>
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
        <source>The kit did not answer the read of VM0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kit did not acknowledge the write of VM0.</source>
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
</context>
</TS>
