"""What every kind of content has in common."""

import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterator, Sequence


class BakeError(Exception):
    """A mistake in the content, as one line that opens with its place."""

    def __init__(self, place, message):
        super().__init__(f"{place}: {' '.join(str(message).split())}")


@dataclass(frozen=True)
class Job:
    """One file to make."""

    id: str
    output: str  # relative to the output folder
    place: str  # "file:line" of its source
    key: str  # a `digest` of everything that decides the file's bytes
    make: Callable[[Path], object]  # writes the file at the given path
    columns: Callable[[Path], Sequence] = lambda baked: ()  # what follows the id in its kind's table


def digest(*parts) -> str:
    return hashlib.sha256(repr(parts).encode()).hexdigest()


def wanted(job_id: str, prefixes: Sequence[str]) -> bool:
    return not prefixes or job_id.startswith(tuple(prefixes))


def sources(folder: Path, suffix: str, prefixes: Sequence[str]) -> Iterator[tuple[str, Path]]:
    """The name and path of each file under `folder` that may hold a wanted id."""
    for path in sorted(folder.rglob(f"*{suffix}")):
        name = path.relative_to(folder).with_suffix("").as_posix()
        if wanted(name, prefixes) or any(prefix.startswith(f"{name}/") for prefix in prefixes):
            yield name, path


def run(place: str, command: Sequence, stdin: bytes = b"") -> bytes:
    """Runs a tool and returns its output. Its failure is blamed on `place`."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(place, f"{command[0]} is not installed; scripts/build installs it") from None
    if result.returncode != 0:
        raise BakeError(place, f"{command[0]} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout
