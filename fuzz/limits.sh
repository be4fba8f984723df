# The libFuzzer limits that every run of a fuzz target uses: inputs of at
# most 64 KiB, ten seconds per input, the default memory limits (so a line
# too long for the memory is not what a run looks for).
FUZZ_LIMITS=(-max_len=65536 -timeout=10 -rss_limit_mb=2048)
# The largest input that a campaign keeps in fuzz/corpus.
FUZZ_KEPT_MAX=4096
