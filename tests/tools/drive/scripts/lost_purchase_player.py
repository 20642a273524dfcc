#!/usr/bin/env python3
"""Gives a saving one purchase that the store delivered while no request waited for it (the game
was closed in the middle of buying): the first shop coin pack, paid and not yet granted."""
import gzip
import json
import sys

path = sys.argv[1]
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
state.setdefault("purchases", {})["lost"] = [{"name": "coins_pack_1", "price": 1.99, "currency": "USD",
                                              "transaction_id": "7", "receipt": "", "order_id": "7"}]
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
