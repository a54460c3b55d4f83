# Sourced by the benchmark scripts with $build set: the environment of every counted run,
# and $out, a scratch folder removed on exit.
export QT_QPA_PLATFORM=offscreen
export QML_IMPORT_PATH=$build/qml
export QML2_IMPORT_PATH=$build/qml
export QT_PLUGIN_PATH=$build/plugins
# Same hashing in every run, and no configuration of the developer's own.
export QT_HASH_SEED=0
bench_config=$(mktemp -d)
out=$(mktemp -d)
trap 'rm -rf "$bench_config" "$out"' EXIT
export XDG_CONFIG_HOME=$bench_config XDG_CONFIG_DIRS=$bench_config/system
