use strict;
use warnings;
use Test::More;
use Config;
use File::Spec;
use QOR::Test::Env qw(scratch_dir);
use QOR::Test::DistFixture qw(make_zip read_file write_file);
use QOR::Dist;

BEGIN {
    delete @ENV{qw(http_proxy HTTP_PROXY https_proxy HTTPS_PROXY all_proxy ALL_PROXY)};
    $ENV{no_proxy} = '127.0.0.1';
}

my $SUFFIX = "$Config{archname}-$Config{version}.qor";
$ENV{TMPDIR} = scratch_dir();

# A small HTTP server on 127.0.0.1 serving the files of $root, answering a
# request with If-Modified-Since for an unchanged file with 304. Each
# response code is appended to $log.
sub start_server {
    my ($root, $log) = @_;
    require HTTP::Daemon;
    require HTTP::Date;
    require HTTP::Response;
    my $d = HTTP::Daemon->new(LocalAddr => '127.0.0.1', LocalPort => 0, ReuseAddr => 1)
        or die "can't listen: $!";
    my $pid = fork;
    defined $pid or die "can't fork: $!";
    if ($pid) {
        my $port = $d->sockport;
        close $d;
        return ($pid, $port);
    }
    while (my $c = $d->accept) {
        my $r = $c->get_request or next;
        my $path = File::Spec->catfile($root, $r->uri->path);
        my $res;
        if (!-f $path) {
            $res = HTTP::Response->new(404, 'Not Found');
        }
        else {
            my $mtime = (stat $path)[9];
            my $since = $r->header('If-Modified-Since');
            if ($since && HTTP::Date::str2time($since) >= $mtime) {
                $res = HTTP::Response->new(304, 'Not Modified');
            }
            else {
                $res = HTTP::Response->new(200, 'OK');
                $res->header('Last-Modified' => HTTP::Date::time2str($mtime));
                $res->content(read_file($path));
            }
        }
        open my $fh, '>>', $log or die;
        print {$fh} $res->code, "\n";
        close $fh;
        $c->force_last_request;
        $c->send_response($res);
        $c->close;
    }
    exit 0;
}

my $www = scratch_dir();
my $log = File::Spec->catfile(scratch_dir(), 'log');
write_file($log, '');
my $archive = "Foo-Bar-0.01-$SUFFIX";
make_zip("$www/$archive", 'META.yml' => "name: Foo-Bar\n", 'lib/Foo/Bar.pm' => "1;\n");
my ($server, $port) = start_server($www, $log);
END { if ($server) { local $?; kill 'TERM', $server; waitpid $server, 0 } }
my $base = "http://127.0.0.1:$port";

subtest 'cpan:// URLs' => sub {
    my @cases = (
        ['cpan://andk/Foo-1.0.tar.gz', undef,
            'https://www.cpan.org/modules/by-authors/id/A/AN/ANDK/Foo-1.0.tar.gz'],
        ['cpan://mIyAgAwA/sub/dir/X-2.qor', 'mirror.example',
            'https://mirror.example/modules/by-authors/id/M/MI/MIYAGAWA/sub/dir/X-2.qor'],
        ['cpan://x/Y.qor', undef, 'https://www.cpan.org/modules/by-authors/id/X/X/X/Y.qor'],
        ['http://host/cpan://a/b', undef, 'http://host/cpan://a/b'],
    );
    for my $c (@cases) {
        is QOR::Dist::_rewrite_cpan_url($c->[0], $c->[1]), $c->[2], $c->[0];
    }
    local $QOR::Dist::CPAN_HOST = 'cpan.example';
    is QOR::Dist::_rewrite_cpan_url('cpan://ab/c'),
        'https://cpan.example/modules/by-authors/id/A/AB/AB/c', 'the host is a setting';
};

subtest 'local names of downloads' => sub {
    is QOR::Dist::_local_name('http://h:8/a b~_x.qor?q=1'),
        'http%3A%2F%2Fh%3A8%2Fa%20b%7E_x.qor%3Fq%3D1', 'every other character is escaped';
};

subtest 'file:// URLs' => sub {
    is get_meta("file://$www/$archive"), "name: Foo-Bar\n", 'a local file';
    is get_meta("file://$www/Foo-Bar-0.01"), "name: Foo-Bar\n", 'with the default suffix';
    is get_meta("file://$www/none.qor"), undef, 'a missing file';
};

subtest 'http:// URLs through the mirroring client' => sub {
    local $ENV{QOR_TEMP} = scratch_dir();
    is get_meta("$base/$archive"), "name: Foo-Bar\n", 'the first fetch';
    my $local = File::Spec->catfile($ENV{QOR_TEMP}, QOR::Dist::_local_name("$base/$archive"));
    ok -f $local, 'the copy lies in QOR_TEMP under the escaped URL';
    is get_meta("$base/Foo-Bar-0.01"), "name: Foo-Bar\n", 'the second fetch, by name without suffix';
    is read_file($log), "200\n304\n", 'the second fetch of the unchanged file is a 304';

    ok !eval { get_meta("$base/missing.qor"); 1 }, 'a missing file';
    is $@, "Error 404: Not Found ($base/missing.qor)\n", 'gives the error line';
};

subtest 'the download directory without QOR_TEMP' => sub {
    local $ENV{TMPDIR} = scratch_dir();
    delete local $ENV{QOR_TEMP};
    is get_meta("$base/$archive"), "name: Foo-Bar\n", 'the fetch works';
    my $dir = File::Spec->catdir($ENV{TMPDIR}, 'qor');
    is $ENV{QOR_TEMP}, $dir, 'QOR_TEMP is set to "qor" in the temporary directory';
    is((stat $dir)[2] & 07777, 0700, 'which is private');
    ok -f File::Spec->catfile($dir, QOR::Dist::_local_name("$base/$archive")), 'and holds the copy';

    chmod 0777, $dir;
    delete $ENV{QOR_TEMP};
    ok !eval { get_meta("$base/$archive"); 1 }, 'a directory others can write';
    like $@, qr/\ADownload directory '\Q$dir\E' is unsafe/, 'is refused';
};

done_testing;
