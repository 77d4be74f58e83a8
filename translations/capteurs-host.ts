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
    <name>capteurs::Host</name>
    <message>
        <source>the shared memory segment %1 is in use by another process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the run time must be one whole number of seconds, 1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates the shared memory segment NUV, runs the five sensor threads and prints
their readings once a second. Stops after SECONDS seconds, or on Ctrl+C when
none are given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long to run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot catch Ctrl+C: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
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
