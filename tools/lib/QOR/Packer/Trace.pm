package QOR::Packer::Trace;
# Loaded into the system perl that compiles (or runs) a script for qp:
#   QP_TRACE_REPORT=<report> perl -MQOR::Packer::Trace=[<Module>,...] [-c] script.pl [args]
# It records every file the script loads and writes the report once the
# script is compiled, again when it starts to run, and a last time when the
# interpreter ends, so a run that ends without END blocks (exec, _exit, a
# signal) still leaves what compiling loaded. It loads nothing itself, so that
# only the script's own needs are recorded.
use strict;
use warnings;

my $report;
my %requested;
my %missing;
my $ran_init = 0;
my $ended = 0;

# Sees every relative name that require, use and do look up in @INC, also
# names that %INC never shows (files run with do, entries deleted again).
sub _record {
    my (undef, $name) = @_;
    $requested{$name} = 1 if defined $name && !ref $name;
    return;
}

sub import {
    my ($class, @modules) = @_;
    $report = $ENV{QP_TRACE_REPORT};
    die "QOR::Packer::Trace: QP_TRACE_REPORT names no report file\n" unless defined $report && length $report;
    delete $ENV{QP_TRACE_REPORT};
    unshift @INC, \&_record;
    for my $module (@modules) {
        (my $path = "$module.pm") =~ s{::}{/}g;
        next if eval { require $path; 1 };
        ($missing{$module} = $@) =~ s/ \(\@INC contains:.*|\n.*//s;
    }
    return;
}

sub _write_report {
    return unless defined $report;
    my $tmp = "$report.$$";
    open my $fh, '>', $tmp or die "qp: can't write $tmp: $!\n";
    print {$fh} "compiled\t$ran_init\n";
    print {$fh} "ended\t$ended\n";
    print {$fh} "dir\t$_\n" for grep { defined && !ref } @INC;
    for my $name (sort keys %INC) {
        my $value = $INC{$name};
        next if $name eq 'QOR/Packer/Trace.pm' || !defined $value || ref $value;
        print {$fh} "inc\t$name\t$value\n";
    }
    print {$fh} "req\t$_\n" for sort keys %requested;
    print {$fh} "dl\t$_\n" for @DynaLoader::dl_shared_objects;
    print {$fh} "missing\t$_\t$missing{$_}\n" for sort keys %missing;
    close $fh or die "qp: can't write $tmp: $!\n";
    rename $tmp, $report or die "qp: can't rename $tmp to $report: $!\n";
    return;
}

# Compiled first, so this CHECK block runs after every other one.
CHECK { _write_report() }
INIT  { $ran_init = 1; _write_report() }
END   { local $?; $ended = 1; _write_report() }

1;
