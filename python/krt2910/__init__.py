"""The KRT2910 evaluation kit from Python, through the link of krt2910ctl.

Kit(port=None)      the kit on a serial port (None: found as krt2910ctl finds it)
Simulator()         the kit simulator on a pseudo-terminal, for tests without hardware
render(screen)      a .kdm screen as the chip shows it, as PNG bytes
KitError            every failure of the link or of a file; krt2910ctl's line as its text
"""

import json
import os
import shutil
import subprocess
import tempfile
import weakref

from ._krt2910 import Kit, KitError, render

__all__ = ["Kit", "KitError", "Simulator", "render"]

# The simulator program: named by this variable, else found on PATH.
SIMULATOR_VARIABLE = "KRT2910_KITSIM"
SIMULATOR_PROGRAM = "krt2910-kitsim"


def _simulator_program():
    program = os.environ.get(SIMULATOR_VARIABLE) or shutil.which(SIMULATOR_PROGRAM)
    if not program:
        raise KitError(f"{SIMULATOR_PROGRAM}: not found on PATH; name it in {SIMULATOR_VARIABLE}")
    return program


def _stop_simulator(process, folder):
    if process.poll() is None:
        process.terminate()
    process.wait()
    process.stdout.close()
    folder.cleanup()


class Simulator:
    """The kit simulator (krt2910-kitsim) on a pseudo-terminal of its own, until closed.

    port is the path of its port; state() is the simulated chip as the simulator keeps it. With
    pace, bytes go no faster than on a 19200-baud line.
    """

    def __init__(self, pace=False):
        program = _simulator_program()
        self._folder = tempfile.TemporaryDirectory(prefix="krt2910-kitsim-")
        self._state = os.path.join(self._folder.name, "state.json")
        arguments = [program, "--state", self._state] + (["--pace"] if pace else [])
        errors_path = os.path.join(self._folder.name, "errors")
        try:
            with open(errors_path, "wb") as errors:
                self._process = subprocess.Popen(arguments, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                                 stderr=errors)
        except OSError as error:
            self._folder.cleanup()
            raise KitError(f"{program}: {error.strerror}") from error
        line = self._process.stdout.readline()
        if not line.endswith(b"\n"):
            self._process.kill()
            status = self._process.wait()
            with open(errors_path, "rb") as errors:
                told = os.fsdecode(errors.readline().rstrip(b"\n"))
            self._folder.cleanup()
            raise KitError(told or f"{program}: ended with status {status} before giving its port")
        self.port = os.fsdecode(line[:-1])
        # A simulator left open stops when it is collected, or at the latest when Python ends.
        self._stop = weakref.finalize(self, _stop_simulator, self._process, self._folder)

    def state(self):
        """The chip as a dict: "status", "registers" (128, by write address), "codes" and
        "attributes" (480 each, by cell), "glyphs" (256 lists of 54 bytes). It holds every
        change before the kit answers the frame that made it."""
        with open(self._state, "rb") as state:
            return json.load(state)

    def close(self):
        """Stops the simulator; its port goes away."""
        self._stop()

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()
