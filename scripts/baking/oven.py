"""Brings an output folder up to date, making only what neither it nor the user's cache already holds."""

import fcntl
import json
import os
import shutil
import tempfile
from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager
from pathlib import Path

from . import art, effects, fonts, tunes
from .job import BakeError, wanted

KINDS = [art, tunes, effects, fonts]

REPOSITORY = Path(__file__).resolve().parents[2]
DEFAULT_CONTENT = REPOSITORY / "content"
DEFAULT_OUT = REPOSITORY / "build" / "baked"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "quillmote-bake"


def bake(content, out, prefixes=()):
    """Bakes the ids that start with one of `prefixes`, or all. Returns how many files changed."""
    if not content.is_dir():
        raise BakeError(content, "no such folder")
    plan = _plan(content, prefixes)
    out.mkdir(parents=True, exist_ok=True)
    with open(out / ".lock", "w", encoding="utf-8") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        ledger = Ledger(out)
        try:
            stale = [name for name, entry in ledger.entries.items() if wanted(entry["id"], prefixes) and name not in plan]
            for name in stale:
                ledger.remove(name)
            with ThreadPoolExecutor(os.cpu_count()) as pool:
                return len(stale) + sum(pool.map(lambda planned: ledger.update(*planned), plan.values()))
        finally:
            ledger.save()


def _plan(content, prefixes):
    plan = {}
    for kind in KINDS:
        for job in kind.jobs(content, prefixes):
            if job.output in plan:
                raise BakeError(job.place, f"'{job.id}' is already made by {plan[job.output][0].place}")
            if wanted(job.id, prefixes):
                plan[job.output] = (job, kind.TABLE)
    return plan


class Ledger:
    """Remembers what an output folder holds, and writes its tables from that."""

    def __init__(self, out):
        self._out = out
        self._path = out / ".ledger.json"
        try:
            self.entries = json.loads(self._path.read_text(encoding="utf-8"))
        except (OSError, ValueError):
            self.entries = {}

    def remove(self, name):
        (self._out / name).unlink(missing_ok=True)
        del self.entries[name]

    def update(self, job, table):
        """Returns whether the job's file had to be written."""
        target = self._out / job.output
        outdated = self.entries.get(job.output, {}).get("key") != job.key or not target.exists()
        if outdated:
            with _replacing(target) as draft:
                shutil.copyfile(_cached(job), draft)
        cells = [f"{cell:g}" if isinstance(cell, float) else str(cell) for cell in job.columns(target)]
        self.entries[job.output] = {"id": job.id, "key": job.key, "table": table, "row": "\t".join([job.id, *cells])}
        return outdated

    def save(self):
        for table in filter(None, (kind.TABLE for kind in KINDS)):
            rows = sorted(entry["row"] + "\n" for entry in self.entries.values() if entry["table"] == table)
            _write_if_changed(self._out / table, "".join(rows))
        _write_if_changed(self._path, json.dumps(self.entries, sort_keys=True))


def _cached(job):
    path = CACHE / job.key[:2] / (job.key + Path(job.output).suffix)
    if not path.exists():
        with _replacing(path) as draft:
            job.make(draft)
    return path


def _write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        with _replacing(path) as draft:
            draft.write_text(text, encoding="utf-8")


@contextmanager
def _replacing(path):
    """Gives a scratch path that becomes `path` once it is complete, so that nobody reads half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=path.parent, prefix=".draft") as folder:
        draft = Path(folder) / path.name
        yield draft
        draft.replace(path)
