"""Turns the sources under content/ into the files that the game loads.

Each kind of content is a module with `jobs(content, prefixes)`, which yields a `Job` for every file to make, and
`TABLE`, the name of the index that lists those files (or None). `oven.bake` does the rest.
"""
