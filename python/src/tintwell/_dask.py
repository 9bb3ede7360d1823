"""Dask arrays: the array functions applied block by block.

A call on Dask arrays (any input may be one) returns a Dask array at once;
each of its blocks is the array function applied to the matching blocks of
the inputs, on whichever worker Dask picks (threads, processes or a
dask.distributed cluster). Component axes are kept whole in one block.
"""

import functools

import numpy as np


def is_dask(value):
    return type(value).__module__.split(".")[0] == "dask" and hasattr(value, "__dask_graph__")


def apply(func, values, names, components, outputs, options):
    import dask.array as da

    from . import _engine

    caller = func.__qualname__
    arrays, batch_ndim = [], 0
    for value, name, c in zip(values, names, components):
        a = value if is_dask(value) else np.asarray(value)
        _engine.check_numeric(caller, name, a.dtype)
        batch = _engine.batch_shape(caller, name, a.shape, c)
        arrays.append(da.asarray(a))
        batch_ndim = max(batch_ndim, len(batch))
    # Every operand gets the full batch rank and a last axis of its own
    # components (1 for a scalar operand), which stays one chunk.
    blocks = []
    for a, c in zip(arrays, components):
        a = a[(None,) * (batch_ndim - (a.ndim - (c > 1))) + (Ellipsis,)]
        if c == 1:
            a = a[..., None]
        blocks.append(a.rechunk({batch_ndim: -1}))
    try:
        _, blocks = da.core.unify_chunks(*[x for b in blocks for x in (b, tuple(range(b.ndim)))])
    except ValueError:
        raise ValueError(f"{caller}: the shapes of {', '.join(names)} do not broadcast: "
                         f"{', '.join(str(a.shape) for a in arrays)}") from None
    batch_chunks = [max((b.chunks[d] for b in blocks), key=sum) for d in range(batch_ndim)]
    if outputs > 1:
        kwargs = dict(chunks=tuple(batch_chunks) + ((outputs,),))
    else:
        kwargs = dict(chunks=tuple(batch_chunks), drop_axis=batch_ndim)
    block = functools.partial(_block, func, tuple(components), options)
    meta = np.empty((0,) * (batch_ndim + (outputs > 1)))
    return da.map_blocks(block, *blocks, dtype=np.float64, meta=meta, **kwargs)


def _block(func, components, options, *blocks, block_info=None):
    """func on one block of each operand; refusals named by their index in the whole array."""
    from ._engine import TintwellError

    blocks = [b[..., 0] if c == 1 else b for b, c in zip(blocks, components)]
    try:
        return func(*blocks, **dict(options, threads=options["threads"] or 1))
    except TintwellError as e:
        if e.index is None or not block_info:
            raise
        start = [lo for lo, _ in block_info[None]["array-location"]]
        index = tuple(s + i for s, i in zip(start, e.index))
        raise TintwellError(e.function, e.code, index, e.caller) from None
